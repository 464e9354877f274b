// The checked-in first-run script over the app session: a fresh install
// reads the settings file from the local asset store, registers with the
// local game server (both started on 127.0.0.1 by the session), logs in,
// accepts the download, passes the download page with its progress and
// ends on the home page "mypage", with the same transcript on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "assets/cache/catalog_list_reader.h"
#include "cli/play/app_session.h"
#include "cli/play/play_loop.h"
#include "engine/core/resources.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/ui/ui_driver.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/scene_object_manager.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_services.h"
#include "net/networking_config.h"
#include "server/server_options.h"
#include "tests/cli/client_state.h"
#include "tests/engine/io/temp_folder.h"
#include "tools/content_store.h"
#include "ui/popup_manager.h"
#include "ui/ui_settings.h"

namespace {

using namespace Velmo;
using CliTests::ReadWhole;
using CliTests::ResetClientState;

// The title's start: with an account stored it logs in.
const std::string kStartTap = "AppliSceneManager/MainContent/FrontCanvas/TouchMask\n";

class AppSessionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  // One run of the script: a fresh install, or one that keeps `folder`,
  // from the built share folder or another content folder. `popupsReady`
  // hears whether the bundle popups were ready when the script ended.
  std::string Run(const std::string& script, int* status, const std::string& folder = "",
                  const std::string& content = VELMO_SHARE_DIR, bool* popupsReady = nullptr) {
    Testing::TempFolder dir;
    const std::string data = folder.empty() ? dir.path() : folder;
    ResetClientState();
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(data + "/app"));
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.dataDir = data;
    options.contentDir = content;
    // The runs end on the home page: the new player starts past the tutorial.
    options.newPlayerTutorialStep = Server::GameServerOptions::kTutorialDone;
    std::istringstream in(script);
    std::ostringstream out;
    {
      Cli::Play::AppSession session(options);
      *status = Cli::Play::RunPlay(session, in, out, Cli::Play::PlayOptions{});
      if (popupsReady) *popupsReady = UI::PopupManager::exists() && UI::PopupManager::instance().IsReady();
    }
    return out.str();
  }
};

// The transcript without the sound section's voice lines. The player's
// home card speaks its line when the home page opens; the voice lasts the
// line's length of game time, and whether it still plays when a step
// settles depends on how many frames ran while the server's answers were
// on their way.
std::string WithoutVoiceStates(const std::string& transcript) {
  static const std::regex voice("\n  voice: [^\n]*, playing(?=\n)");
  return std::regex_replace(transcript, voice, "");
}

// A copy of the built share folder whose store lacks one bundle of the
// initial group: its catalog row and its file are gone.
std::string ContentWithout(const std::string& bundle, const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::copy(VELMO_SHARE_DIR, folder, fs::copy_options::recursive);
  const fs::path group =
      folder / "store" / "resources" / std::string(Tools::kContentResourceVersion) / "Android" / "initial";
  const std::string list = Networking::AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial");
  auto bytes = Engine::FileSystem::ReadAll((group / list).string());
  if (!bytes) return {};
  auto catalog = Networking::AssetBundle::ReadCatalogList(std::move(*bytes), list).container;
  if (!catalog) return {};
  std::vector<Networking::DownloadAsset::DTOAssetBundle> rows;
  for (const auto& row : catalog->dataList()) {
    if (row.name == bundle)
      fs::remove(group / row.hash);
    else
      rows.push_back(row);
  }
  if (rows.size() + 1 != catalog->dataList().size()) return {};
  const std::vector<std::uint8_t> written = Networking::AssetBundle::WriteCatalogList(rows, list);
  if (!Engine::FileSystem::WriteAtomic((group / list).string(), written)) return {};
  return folder.string();
}

TEST_F(AppSessionTest, TheFirstRunScriptEndsOnTheHomePageTheSameWayTwice) {
  const std::string script = ReadWhole(VELMO_FIRST_RUN_SCRIPT);
  ASSERT_FALSE(script.empty());
  int status = -1;
  const std::string first = Run(script, &status);
  EXPECT_EQ(status, 0) << first;
  const std::string second = Run(script, &status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(WithoutVoiceStates(first), WithoutVoiceStates(second));

  // The start-up and the login end on the title under the download
  // question, whose buttons alone can be tapped.
  EXPECT_EQ(first.rfind("== page title ==\n", 0), 0u) << first;
  EXPECT_NE(first.find("[1] PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Negative"), std::string::npos)
      << first;
  EXPECT_NE(first.find("[2] PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive"), std::string::npos);
  // The title plays the built-in title tune (nothing is cached yet), which
  // sounds on through the switch to downloaded clips after the login.
  EXPECT_NE(first.find("open\nsound:\n  music: tutorial_mypage, looping\n"), std::string::npos) << first;
  // The home page's entry popups begin with the day's appeal, its
  // pictures from the store.
  const std::regex appeal(
      "== page mypage ==\npopups:\n(  PopupManager/\\S+  hidden\n)*"
      "  PopupManager/MypageAppealPopup  open\n");
  EXPECT_TRUE(std::regex_search(first, appeal)) << first;
  // Accepting passes the download page, whose files and bytes end whole,
  // and the login after it opens the home page, which hands the first login
  // of the day over to the login bonus page.
  // (The counts follow the content set's store tree.)
  const std::regex arrival(
      "tap PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive\n"
      "passed page download/index\n"
      "passed page mypage\n"
      "download: ([0-9]+)/\\1 files, ([0-9]+)/\\2 bytes \\(100%\\)\n"
      "plays voice: voice_[0-9]+_home_[0-9]+\n== page loginbonus ==\n");
  EXPECT_TRUE(std::regex_search(first, arrival)) << first;
  EXPECT_NE(first.find("AppliSceneManager/MainContent/PlayerName  text \"Velmo-Pr\""), std::string::npos) << first;
  EXPECT_EQ(first.find("note: "), std::string::npos) << first;
  EXPECT_NE(first.find("end of input\n"), std::string::npos);
}

TEST_F(AppSessionTest, DecliningTheDownloadReturnsToTheTitleWithNothingFetched) {
  int status = -1;
  // The first run's registration, then the download question's cancel.
  std::string script = ReadWhole(VELMO_FIRST_RUN_SCRIPT);
  const std::string accept = "DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive";
  ASSERT_NE(script.rfind(accept), std::string::npos);
  script.replace(script.rfind(accept), accept.size(), "DownloadConfirmationPopup/PopupBody/ButtonRoot/Negative");
  const std::string transcript = Run(script, &status);
  EXPECT_EQ(status, 0) << transcript;
  const std::string last = transcript.substr(transcript.rfind("== page "));
  EXPECT_EQ(last.rfind("== page title ==\npopups: none\n", 0), 0u) << transcript;
  EXPECT_NE(last.find("AppliSceneManager/MainContent/Title  text \"Velmo\""), std::string::npos) << last;
  EXPECT_EQ(transcript.find("download: "), std::string::npos) << "nothing was fetched";
}

TEST_F(AppSessionTest, AKeptDataFolderLogsInWithItsAccountStraightToTheHomePage) {
  Testing::TempFolder dir;
  int status = -1;
  const std::string first = Run(ReadWhole(VELMO_FIRST_RUN_SCRIPT), &status, dir.path());
  ASSERT_EQ(status, 0) << first;
  const std::string again = Run(kStartTap, &status, dir.path());
  EXPECT_EQ(status, 0) << again;
  // No question and no download: the stored account and bundles serve.
  EXPECT_EQ(again.find("DownloadConfirmationPopup"), std::string::npos) << again;
  EXPECT_EQ(again.find("download: "), std::string::npos) << again;
  // The home card's member greets the player.
  const std::regex home(
      "tap AppliSceneManager/MainContent/FrontCanvas/TouchMask\n"
      "plays voice: voice_[0-9]+_home_[0-9]+\n== page mypage ==\n");
  EXPECT_TRUE(std::regex_search(again, home)) << again;
}

TEST_F(AppSessionTest, AnAccountTheServerDoesNotKnowEndsAtTheErrorPopupWithANote) {
  Testing::TempFolder dir;
  int status = -1;
  ASSERT_NE(Run(ReadWhole(VELMO_FIRST_RUN_SCRIPT), &status, dir.path()).find("== page mypage =="), std::string::npos);
  // The game server forgets its players; the app keeps its account.
  std::filesystem::remove_all(dir.path() + "/game-server");
  const std::string transcript = Run(kStartTap, &status, dir.path());
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_NE(transcript.find("\nnote: the client shows an error: "), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("[1] PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"), std::string::npos)
      << "the error popup's way back is the one thing to tap";
}

TEST_F(AppSessionTest, APopupBundleTheStoreLacksKeepsThePopupsNotReadyAndTheLoginEndsInTheErrorPolicy) {
  Testing::TempFolder dir;
  const std::string content = ContentWithout("initial/popup/card/carddetailpopup", dir.path() + "/share");
  ASSERT_FALSE(content.empty());
  int status = -1;
  bool ready = true;
  // The first run up to the download question's OK (what follows it plays
  // the home page's login bonus displays).
  const std::string whole = ReadWhole(VELMO_FIRST_RUN_SCRIPT);
  const std::string accept = "PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive\n";
  ASSERT_NE(whole.find(accept), std::string::npos);
  const std::string script = whole.substr(0, whole.find(accept) + accept.size());
  std::string transcript = Run(script, &status, "", content, &ready);
  EXPECT_FALSE(ready) << transcript;
  // The download passes (every bundle of the initial group but the one left
  // out); the login's wait for the popups then ends in the
  // error popup on the download page instead of the home page.
  EXPECT_TRUE(std::regex_search(transcript, std::regex("download: ([0-9]+)/\\1 files"))) << transcript;
  EXPECT_EQ(transcript.find("== page mypage =="), std::string::npos) << transcript;
  const std::string last = transcript.substr(transcript.rfind("== page "));
  EXPECT_EQ(last.rfind("== page download/index ==\n", 0), 0u) << transcript;
  EXPECT_NE(last.find("\nnote: the client shows an error: "), std::string::npos) << transcript;
  // Its way back to the title is there to tap, and leads there.
  const std::regex back("\\[1\\] (PopupManager/MessageSmallPopup(#[0-9]+)?/PopupBody/ButtonRoot/Negative) ");
  std::smatch button;
  ASSERT_TRUE(std::regex_search(last, button, back)) << last;
  transcript = Run(script + button[1].str() + "\n", &status, "", content, &ready);
  EXPECT_EQ(status, 0) << transcript;
  EXPECT_EQ(transcript.substr(transcript.rfind("== page ")).rfind("== page title ==\npopups: none\n", 0), 0u)
      << transcript;
  // The same content whole makes them ready.
  Run(script, &status, "", VELMO_SHARE_DIR, &ready);
  EXPECT_TRUE(ready);
}

}  // namespace
