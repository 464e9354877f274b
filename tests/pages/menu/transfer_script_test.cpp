// The transfer play script from a fresh install: the first install issues
// a code with a password from the menu, a second install in a folder of
// its own takes the account over by that code, and its home page is the
// first player's. The server's record and the second folder's stored
// account both say so.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "framework/game/velmo_save_data.h"
#include "server/player_store.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::MenuTests {
namespace {

namespace json = boost::json;

std::size_t Count(const std::vector<std::string>& paths, const std::string& path) {
  return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
}

class TransferScriptTest : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(TransferScriptTest, TheSecondInstallBecomesTheFirstPlayer) {
  home = HomeTests::PlayScript(dir.path(), false, VELMO_TRANSFER_SCRIPT, nullptr);
  ASSERT_EQ(home.status, 0) << home.transcript;
  EXPECT_EQ(home.transcript.find("\nerror: "), std::string::npos) << home.transcript;

  // One player on the server: the second install registered none.
  Server::PlayerStore& players = home.server().Players();
  ASSERT_EQ(players.PlayerIds().size(), 1u);
  const std::string playerId = players.PlayerIds()[0];
  const std::optional<Server::Player> player = players.Find(playerId);
  ASSERT_TRUE(player);

  // Its code was issued with a password, and is the one typed.
  const json::value* codes = nullptr;
  if (const json::value* user = player->state.if_contains("User")) {
    if (const json::value* link = user->as_object().if_contains("Link")) codes = link->as_object().if_contains("Code");
  }
  ASSERT_TRUE(codes && codes->is_array() && codes->as_array().size() == 1u) << json::serialize(player->state);
  const json::object& code = codes->as_array()[0].as_object();
  const std::string issued(code.at("code").as_string());
  EXPECT_FALSE(std::string(code.at("cryptedPassword").as_string()).empty());
  const std::vector<std::string> paths = home.Paths();
  EXPECT_EQ(Count(paths, "link/code/create"), 1u);
  EXPECT_EQ(Count(paths, "link/code/reconnect"), 1u);
  EXPECT_EQ(Count(paths, "link/code/get"), 1u);
  EXPECT_EQ(Count(paths, "link/code/transfer"), 1u);
  for (const auto& record : home.server().Log().Entries()) {
    if (record.path != "link/code/transfer") continue;
    ASSERT_TRUE(record.post.is_object());
    EXPECT_EQ(record.post.as_object().at("code").as_string(), issued);
  }
  // The password shows only in the script's own lines: its fields show
  // one "*" a character.
  std::istringstream lines(home.transcript);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Secret_99") != std::string::npos) {
      EXPECT_EQ(line.rfind("> type ", 0), 0u) << line;
    }
  }
  EXPECT_NE(home.transcript.find("TransferRequestCodePopup/PopupBody/PasswordInput  input \"*********\""),
            std::string::npos);

  // The second install's stored account is the first player, its home page
  // shows the first player's name, and the second folder holds it.
  EXPECT_EQ(Game::VelmoSaveData::playerID(), playerId);
  EXPECT_EQ(home.session->CurrentPage(), "mypage");
  const std::size_t secondInstall = home.transcript.find("install second\n");
  ASSERT_NE(secondInstall, std::string::npos);
  EXPECT_NE(home.transcript.find("AppliSceneManager/MainContent/PlayerName  text \"Velmo-Pr\"", secondInstall),
            std::string::npos)
      << home.transcript.substr(secondInstall);
  EXPECT_TRUE(std::filesystem::exists(home.session->InstallFolder("second")));
  EXPECT_EQ(Engine::AppFolders::persistentDataPath(), home.session->InstallFolder("second") + "/persistent");
}

}  // namespace
}  // namespace Velmo::MenuTests
