// A start after the app was killed during its first download: the data
// folder holds the cached bundles, a part file in the incoming folder and
// the version saves as the kill left them (the bundles still on their way
// have no entry: a batch writes its entries when it ends, a single bundle
// when it is in). The next start asks again, fetches what is missing and
// the download page goes on to the home page, however little was left.
// The app runs as the terminal front end starts it, against the local
// game server (its players kept in the data folder) and the asset store of
// the built content set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/cache/download_asset_file_util.h"
#include "assets/cache/download_asset_version_manager.h"
#include "cli/play/app_session.h"
#include "cli/play/play_loop.h"
#include "engine/core/resources.h"
#include "engine/io/app_folders.h"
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
#include "ui/ui_settings.h"

namespace Velmo::AppDownloadTests {
namespace {

namespace DA = Networking::DownloadAsset;

// The title's start tap (the player is registered at once), then the
// download question's OK.
constexpr const char* kAcceptTheDownload =
    "AppliSceneManager/MainContent/FrontCanvas/TouchMask\n"
    "PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive\n";
// The same, then the back key through the four login bonus displays of the
// first login of the day.
constexpr const char* kAcceptAndPassTheBonuses =
    "AppliSceneManager/MainContent/FrontCanvas/TouchMask\n"
    "PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive\n"
    "back\nback\nback\nback\n";

using CliTests::ResetClientState;

class RestartAfterCut : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  // One run of the app over `folder` with the taps of `script`.
  static std::string Run(const std::string& folder, const std::string& script, int* status) {
    ResetClientState();
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder + "/app"));
    Cli::Play::AppSessionOptions options;
    options.outcomeSeed = 1;
    options.dataDir = folder;
    options.contentDir = VELMO_SHARE_DIR;
    options.nickName = "Mio";  // registered at once: the runs are about the download
    options.newPlayerTutorialStep = Server::GameServerOptions::kTutorialDone;
    std::istringstream in(script);
    std::ostringstream out;
    {
      Cli::Play::AppSession session(options);
      *status = Cli::Play::RunPlay(session, in, out, Cli::Play::PlayOptions{});
    }
    return out.str();
  }

  // Puts the group's bundles of `cut` back on their way: no entry in the
  // version save, the cached file gone, half of it in the incoming folder.
  static void Cut(const std::string& folder, const char* saveName, const std::set<std::string>& cut) {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder + "/app"));
    DA::DownloadAssetSaveDataController save(saveName);
    ASSERT_TRUE(save.Load());
    auto kept = std::make_shared<DA::DownloadAssetVersions>();
    int removed = 0;
    for (const auto& [name, entry] : save.data().versions->datas()) {
      if (!cut.contains(name)) {
        (*kept)[name] = entry;
        continue;
      }
      ++removed;
      const std::string cached = DA::DownloadAssetFileUtil::PrependDownloadAssetCachePath(entry.hash);
      const std::string incoming = DA::DownloadAssetFileUtil::PrependDownloadAssetIncomingPath(entry.hash);
      std::filesystem::create_directories(std::filesystem::path(incoming).parent_path());
      std::filesystem::resize_file(cached, std::filesystem::file_size(cached) / 2);
      std::filesystem::rename(cached, incoming);
    }
    ASSERT_EQ(removed, static_cast<int>(cut.size())) << saveName;
    save.data().versions = kept;
    ASSERT_TRUE(save.Save());
    Engine::AppFolders::Reset();
  }

  static std::string LastPage(const std::string& transcript) {
    const std::size_t at = transcript.rfind("== page ");
    if (at == std::string::npos) return {};
    const std::size_t end = transcript.find(" ==", at + 8);
    return transcript.substr(at + 8, end - at - 8);
  }
};

TEST_F(RestartAfterCut, TheDownloadPageGoesOnWhenTheLastFileIsIn) {
  Testing::TempFolder first;
  int status = -1;
  const std::string firstRun = Run(first.path(), kAcceptAndPassTheBonuses, &status);
  ASSERT_EQ(status, 0) << firstRun;
  ASSERT_EQ(LastPage(firstRun), "mypage") << firstRun;

  struct Case {
    const char* name;
    std::set<std::string> initial;
    std::set<std::string> partial;
    const char* files;  // the progress line of the second download
  };
  const Case cases[] = {
      {"only the music was still coming", {}, {"partial/audio/bgm/title"}, "download: 1/1 files"},
      {"a page bundle was still coming", {"initial/page/mypage/index"}, {}, "download: 1/1 files"},
      {"the batch was cut before its entries were written",
       {"initial/master", "initial/popup/common/inputpopup", "initial/page/mypage/index"},
       {"partial/audio/bgm/title"},
       "download: 4/4 files"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TempFolder kept;
    std::filesystem::copy(first.path(), kept.path(), std::filesystem::copy_options::recursive);
    if (!c.initial.empty()) Cut(kept.path(), "InitialAssetBundleSaveData", c.initial);
    if (!c.partial.empty()) Cut(kept.path(), "PartialBundleSaveData", c.partial);

    const std::string again = Run(kept.path(), kAcceptTheDownload, &status);
    EXPECT_EQ(status, 0) << again;
    EXPECT_NE(again.find(c.files), std::string::npos) << again;
    EXPECT_EQ(LastPage(again), "mypage") << again;
  }
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
