// The web pages of the game server below "/web/": a page of its web folder
// by its path, a page put in by a test before the folder's, and nothing
// outside the folder, nothing but pages and nothing of a server without a
// folder.
#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "server/game_server.h"
#include "server/static_pages.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Server {
namespace {

namespace fs = std::filesystem;

class WebPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("web/help/list/ja.html", "<p>help</p>");
    Write("web/notes.txt", "not a page");
    Write("secret.html", "outside the folder");
  }
  void TearDown() override {
    if (server) server->Stop();
    StaticPages::Clear();
  }
  void Write(const std::string& path, const std::string& text) {
    const fs::path file = fs::path(dir.path()) / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void Start(std::string webDir) {
    GameServerOptions options = GameServerOptions::Defaults();
    options.https = false;
    options.webDir = std::move(webDir);
    server = std::make_unique<GameServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }
  httplib::Result Get(const std::string& path) {
    httplib::Client client(server->Origin());
    return client.Get(path);
  }

  Testing::TempFolder dir;
  std::unique_ptr<GameServer> server;
};

TEST_F(WebPagesTest, APageOfTheFolderIsServedByItsPathAndAPutPageComesFirst) {
  Start(dir.path() + "/web");
  httplib::Result page = Get("/web/help/list/ja.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->body, "<p>help</p>");
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  // A query (the support page's values) names the same page.
  page = Get("/web/help/list/ja.html?code=x&userName=y");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);

  StaticPages::Put("help/list/ja.html", "<p>put</p>");
  page = Get("/web/help/list/ja.html");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->body, "<p>put</p>");
}

TEST_F(WebPagesTest, OnlyPagesInsideTheFolderAreServed) {
  Start(dir.path() + "/web");
  for (const char* path : {"/web/help/list/ko.html", "/web/notes.txt", "/web/../secret.html", "/web/%2e%2e/secret.html",
                           "/web/help//list/ja.html", "/web/help/list", "/web/", "/web/.html"}) {
    httplib::Result page = Get(path);
    ASSERT_TRUE(page) << path;
    EXPECT_EQ(page->status, 404) << path;
  }
}

TEST_F(WebPagesTest, AServerWithoutAFolderServesThePutPagesOnly) {
  Start("");
  EXPECT_EQ(Get("/web/help/list/ja.html")->status, 404);
  StaticPages::Put("help/list/ja.html", "<p>put</p>");
  EXPECT_EQ(Get("/web/help/list/ja.html")->status, 200);
}

}  // namespace
}  // namespace Velmo::Server
