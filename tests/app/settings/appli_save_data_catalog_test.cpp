// The paths the settings record takes from the bundle catalogs, against an
// asset store on 127.0.0.1 serving both groups.
#include <gtest/gtest.h>

#include <string>

#include "app/settings/appli_save_data.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/download_asset_manager.h"
#include "framework/game/game_save_data.h"
#include "framework/game/velmo_save_data.h"
#include "framework/storage/local_save.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::AppTests {
namespace {

using App::AppliSaveData;
using Networking::DownloadAsset::DownloadAssetFileUtil;
using Networking::DownloadAsset::DownloadAssetManager;

// Serves the sample store with two music bundles added, mypage and event_12, and has the catalogs
// ready before a test starts. A music name outside these, such as "unlisted" below, stands for a
// bundle the catalog does not know.
class AppliSaveDataCatalogTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    // Done before and after each test, because the save records are static: settings left by an
    // earlier test would mix with the paths checked here.
    ResetSaves();
    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    for (const char* music : {"partial/audio/bgm/mypage", "partial/audio/bgm/event_12"}) {
      Tools::FixtureBundle bundle;
      bundle.name = music;
      bundle.assets.push_back({"Assets/AssetBundle/" + bundle.name + "/clip.bytes",
                               Engine::AssetType::Bytes,
                               Velmo::Testing::Bytes(std::string("music of ") + music),
                               {}});
      // The music joins the second group, the one that Bundle and CachePath call "partial".
      fixture.groups[1].bundles.push_back(bundle);
    }
    ServeStore(fixture);
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion);
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));
  }
  void TearDown() override {
    // The title page's configuration is static as well, and one test writes a bundle name into it.
    App::TopPageEventConfigParam::current() = {};
    DownloadAssetManager::ResetForTests();
    ResetSaves();
    AssetsTest::TearDown();
  }
  static void ResetSaves() {
    Game::VelmoSaveData::ResetForTests();
    Game::GameSaveData::ResetForTests();
    Storage::LocalSaveDirect::ForgetUnreadableMarksForTests();
  }
  // A cached file is named after its bundle's hash, so the expected path is built from the hash
  // and not from the bundle name.
  std::string CachePath(const std::string& group, const std::string& name) const {
    return DownloadAssetFileUtil::PrependDownloadAssetCachePath(Bundle(group, name).hash);
  }
};

TEST_F(AppliSaveDataCatalogTest, TheOpeningMoviePathIsItsCacheFile) {
  AppliSaveData::instance().UpdateOpeningPathFromStreamingAsset();
  EXPECT_EQ(AppliSaveData::OpeningMoviePathInStreamingAsset(), CachePath("initial", "raw/movie/opening"));
  EXPECT_FALSE(AppliSaveData::isDirty()) << "saved at once";
}

TEST_F(AppliSaveDataCatalogTest, TheHomeMusicAndTheTitlePagesEventMusicComeFromTheCatalog) {
  AppliSaveData::instance().UpdateMyPageBGM();
  EXPECT_EQ(AppliSaveData::myPageBGMBundleName(), "partial/audio/bgm/mypage");
  EXPECT_EQ(AppliSaveData::myPageBGMHash(), Bundle("partial", "partial/audio/bgm/mypage").hash);
  EXPECT_EQ(AppliSaveData::myPageEventBGMBundleName(), "") << "no event music configured";

  // The event music is looked up by the configured name and stored as a name and hash pair beside
  // the home music.
  App::TopPageEventConfigParam::current().TopPageBgmBundleName = "partial/audio/bgm/event_12";
  AppliSaveData::instance().UpdateMyPageBGM();
  EXPECT_EQ(AppliSaveData::myPageEventBGMBundleName(), "partial/audio/bgm/event_12");
  EXPECT_EQ(AppliSaveData::myPageEventBGMHash(), Bundle("partial", "partial/audio/bgm/event_12").hash);

  // A name the catalog lacks leaves the earlier pair in place instead of emptying it, so event_12
  // is still stored after this update.
  App::TopPageEventConfigParam::current().TopPageBgmBundleName = "partial/audio/bgm/unlisted";
  AppliSaveData::instance().UpdateMyPageBGM();
  EXPECT_EQ(AppliSaveData::myPageEventBGMBundleName(), "partial/audio/bgm/event_12") << "an unlisted one is skipped";
  EXPECT_FALSE(AppliSaveData::isDirty());

  // Clearing empties the home music and the event music alike, though the configuration still
  // names a bundle.
  AppliSaveData::instance().ClearMypageBGM();
  EXPECT_EQ(AppliSaveData::myPageBGMHash(), "");
  EXPECT_EQ(AppliSaveData::myPageEventBGMBundleName(), "");
}

}  // namespace
}  // namespace Velmo::AppTests
