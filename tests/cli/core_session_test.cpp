// The checked-in first-run script over the play session of the client as it
// stands: a fresh install registers with the local game server, downloads
// the initial bundles from the local asset store (both started on
// 127.0.0.1 by the session) and ends on "mypage", with the same transcript
// on every run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "assets/download/download_manager.h"
#include "cli/play/core_session.h"
#include "cli/play/play_loop.h"
#include "engine/core/resources.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/scene_object_manager.h"
#include "framework/game/velmo_save_data.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/ui_settings.h"

namespace {

using namespace Velmo;

void ResetClientState() {
  Game::APIManager::ResetForTests();
  Game::DownloadManager::ResetForTests();
  Game::VelmoSaveData::ResetForTests();
  Game::GameDateTime::ResetForTests();
  Game::SceneObjectManager::ResetForTests();
  Networking::NetworkingConfig::ResetSettings();
  Game::GameConfig::Reset();
  UI::UISettings::Reset();
  Engine::Resources::Clear();
  Engine::UIDriver::Reset();
}

std::string ReadWhole(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CoreSessionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  // One fresh install running the script.
  std::string Run(const std::string& script, int& status) {
    Testing::TempFolder dir;
    ResetClientState();
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    Cli::Play::CoreSessionOptions options;
    options.dataDir = dir.path();
    std::istringstream in(script);
    std::ostringstream out;
    {
      Cli::Play::CoreSession session(options);
      status = Cli::Play::RunPlay(session, in, out, Cli::Play::PlayOptions{});
    }
    return out.str();
  }
};

TEST_F(CoreSessionTest, TheFirstRunScriptEndsOnTheHomePageTheSameWayTwice) {
  const std::string script = ReadWhole(VELMO_FIRST_RUN_SCRIPT);
  ASSERT_FALSE(script.empty());
  int status = -1;
  const std::string first = Run(script, status);
  EXPECT_EQ(status, 0) << first;
  const std::string second = Run(script, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(first, second);

  EXPECT_EQ(first.rfind("== page title ==\n", 0), 0u) << first;
  EXPECT_NE(first.find("Download 5 files (30396 bytes)?"), std::string::npos) << first;
  // The transcript keeps where the download ended, not how it got there.
  EXPECT_NE(first.find("download: 5/5 files, 30396/30396 bytes (100%)\n== page mypage ==\n"), std::string::npos)
      << first;
  EXPECT_NE(first.find("mypage/Player/Cards  text \"600 cards\""), std::string::npos) << first;
  EXPECT_NE(first.find("end of input\n"), std::string::npos);
}

TEST_F(CoreSessionTest, CancellingTheDownloadStaysOnTheTitlePage) {
  int status = -1;
  const std::string transcript =
      Run("title/Start\nPopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Negative\n", status);
  EXPECT_EQ(status, 0) << transcript;
  const std::string last = transcript.substr(transcript.rfind("== page "));
  EXPECT_EQ(last.rfind("== page title ==\npopups: none\n", 0), 0u) << transcript;
  EXPECT_NE(last.find("title/Status  text \"Tap start\""), std::string::npos) << last;
  EXPECT_EQ(transcript.find("download: "), std::string::npos) << "nothing was fetched";
}

}  // namespace
