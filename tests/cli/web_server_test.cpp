// The browser view's server and its actions: only requests with the run's
// token are answered, the page's actions reach the main thread in order
// and malformed ones are refused, a poll answers when a newer state is
// published; and, on a first run played to the home page, the pictures the
// client downloaded are found by their sprite names.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "cli/play/web_action.h"
#include "cli/play/web_server.h"
#include "cli/play/web_sprites.h"
#include "engine/io/app_folders.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Cli::Play {
namespace {

TEST(WebActionTest, ReadsTheActionsAndRefusesEverythingElse) {
  struct Case {
    const char* body;
    bool ok;
    WebAction::Kind kind;
    const char* path;
    const char* text;
  };
  const Case cases[] = {
      {R"({"kind":"tap","path":"Title/Start"})", true, WebAction::Kind::Tap, "Title/Start", ""},
      {R"({"kind":"type","path":"A/Name","text":"星野"})", true, WebAction::Kind::Type, "A/Name", "星野"},
      {R"({"kind":"choose","path":"A/List","text":"2"})", true, WebAction::Kind::Choose, "A/List", "2"},
      {R"({"kind":"back"})", true, WebAction::Kind::Back, "", ""},
      {R"({"kind":"tap"})", false, {}, "", ""},
      {R"({"kind":"tap","path":""})", false, {}, "", ""},
      {R"({"kind":"tap","path":7})", false, {}, "", ""},
      {R"({"kind":"type","path":"A/Name"})", false, {}, "", ""},
      {R"({"kind":"drop","path":"A"})", false, {}, "", ""},
      {R"(["tap"])", false, {}, "", ""},
      {R"({"kind":"tap","path":"A")", false, {}, "", ""},
      {R"({"a":[[[[[[1]]]]]]})", false, {}, "", ""},
      {"", false, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    std::string error;
    const std::optional<WebAction> action = ParseWebAction(c.body, error);
    ASSERT_EQ(action.has_value(), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(action->kind, c.kind);
    EXPECT_EQ(action->path, c.path);
    EXPECT_EQ(action->text, c.text);
  }
  std::string error;
  EXPECT_FALSE(ParseWebAction(std::string(kMaxWebActionBytes + 1, ' '), error));
}

class WebServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(server.Start(0, error)) << error;
    client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
    client->set_read_timeout(std::chrono::seconds(10));
  }
  std::string WithToken(const std::string& path) const {
    return path + (path.find('?') == std::string::npos ? "?" : "&") + "token=" + server.token();
  }
  int Status(const httplib::Result& result) const { return result ? result->status : -1; }

  WebServer server;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(WebServerTest, EveryRequestWithoutTheTokenIsRefused) {
  EXPECT_EQ(server.token().size(), 64u);
  EXPECT_NE(server.token(), MakeWebToken());
  EXPECT_EQ(server.Url(), "http://127.0.0.1:" + std::to_string(server.port()) + "/?token=" + server.token());
  const std::string wrong(server.token().size(), '0');
  for (const std::string path : {"/", "/state", "/dump", "/sprite?name=a", "/nothing"}) {
    SCOPED_TRACE(path);
    const std::string query = path + (path.find('?') == std::string::npos ? "?" : "&") + "token=";
    EXPECT_EQ(Status(client->Get(path)), 403);
    EXPECT_EQ(Status(client->Get(query)), 403);
    EXPECT_EQ(Status(client->Get(query + wrong)), 403);
    EXPECT_EQ(Status(client->Get(query + server.token().substr(1))), 403);
    EXPECT_EQ(Status(client->Get(query + server.token() + "0")), 403);
  }
  EXPECT_EQ(Status(client->Post("/action", R"({"kind":"back"})", "application/json")), 403);
  EXPECT_FALSE(server.NextAction(std::chrono::milliseconds(0)));

  const auto page = client->Get(WithToken("/"));
  ASSERT_EQ(Status(page), 200);
  EXPECT_NE(page->body.find("<script>"), std::string::npos);
  EXPECT_EQ(Status(client->Get(WithToken("/sprite?name=a"))), 404);
}

TEST_F(WebServerTest, ActionsArriveInOrderAndBadOnesAreRefused) {
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"tap","path":"A/B"})", "application/json")), 202);
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"back"})", "application/json")), 202);
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"tap"})", "application/json")), 400);
  auto first = server.NextAction(std::chrono::milliseconds(100));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "A/B");
  auto second = server.NextAction(std::chrono::milliseconds(100));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->kind, WebAction::Kind::Back);
  EXPECT_FALSE(server.NextAction(std::chrono::milliseconds(10)));

  // A page that posts faster than the client plays is told to wait.
  for (size_t i = 0; i < WebServer::kMaxQueuedActions; ++i)
    ASSERT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"back"})", "application/json")), 202);
  EXPECT_EQ(Status(client->Post(WithToken("/action"), R"({"kind":"back"})", "application/json")), 503);
}

TEST_F(WebServerTest, APollAnswersWhenANewerStateIsPublished) {
  WebState state;
  state.page = "title";
  state.itemsJson = R"([{"path":"A"}])";
  server.Publish(state);
  const auto now = client->Get(WithToken("/state?since=0"));
  ASSERT_EQ(Status(now), 200);
  EXPECT_NE(now->body.find(R"("version":1)"), std::string::npos) << now->body;
  EXPECT_NE(now->body.find(R"("items":[{"path":"A"}]})"), std::string::npos) << now->body;

  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    state.page = "mypage";
    server.Publish(state);
  });
  const auto started = std::chrono::steady_clock::now();
  const auto next = client->Get(WithToken("/state?since=1"));
  later.join();
  ASSERT_EQ(Status(next), 200);
  EXPECT_NE(next->body.find(R"("page":"mypage")"), std::string::npos) << next->body;
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));

  // Unchanged, a poll ends after its wait with the same version.
  server.SetPollWait(std::chrono::milliseconds(50));
  const auto same = client->Get(WithToken("/state?since=2"));
  ASSERT_EQ(Status(same), 200);
  EXPECT_NE(same->body.find(R"("version":2)"), std::string::npos);
}

TEST(WebSpritesTest, FindsTheDownloadedPicturesByNameAndSize) {
  Testing::TempFolder dir;
  CliTests::PlayedSession played = CliTests::PlayScript(dir.path(), VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
  ASSERT_EQ(played.status, 0) << played.transcript;
  ASSERT_EQ(played.session->CurrentPage(), "mypage") << played.transcript;

  // Item 101's icon is of the initial download; card 101's pictures, of
  // the same name, are only fetched when a page shows them.
  WebSprites sprites;
  const auto icon = sprites.Find("101", 72, 72);
  ASSERT_TRUE(icon);
  std::ifstream file(
      std::filesystem::path(VELMO_SOURCE_DIR) / "content/textures/initial/textures/page/zemra/item/universal/101.png",
      std::ios::binary);
  EXPECT_EQ(*icon, std::string(std::istreambuf_iterator<char>(file), {}));
  EXPECT_FALSE(sprites.Find("101", 64, 64));
  EXPECT_FALSE(sprites.Find("no_such_picture", 0, 0));
  EXPECT_EQ(WebSprites::Key("101", 72, 72), "101@72x72");
  EXPECT_EQ(WebSprites::Key("101", 0, 0), "101");

  played.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::Cli::Play
