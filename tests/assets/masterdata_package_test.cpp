// The master tables read from the downloaded package "initial/master": the
// built-in copy serves until the package is prepared and stored, the
// package after an initial download, and the built-in copy again once the
// groups are re-created and the tables cleared.
#include <gtest/gtest.h>

#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/masterdata_package_loader.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::AssetsTests {
namespace {

using namespace Networking::DownloadAsset;
using ::DTO::Accessor::MessageMasterAccessor;

// Drives the real download path against a local store and checks which copy of the master tables
// answers a read. SetUp serves a store whose master bundle holds altered text, then initialises
// the download manager and installs the package source; each test connects, prepares and downloads
// as far as it needs. The tables, the cache and the download manager are process-wide singletons,
// so they are reset both before and after each test. Reads go through the message accessor, the
// table cache or the loader itself.
class MasterDataPackageTest : public AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    ResetTables();
    Tools::AssetStoreFixture fixture = SampleStore();
    // The message text differs from the built-in one on purpose: "Package OK" against "OK" shows
    // which copy a read came from.
    fixture.groups[0].bundles[0] = Tools::MasterBundle(
        {{"message", "id,messageId,message,messageKo\n471,message_ok,Package OK,OK\n"}, {"card", "id,name\n1,Mio\n"}});
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    MasterData::InstallMasterDataPackage();
  }
  void TearDown() override {
    ResetTables();
    // The hook is static and would outlive the fixture, so it is taken out here, before the
    // download manager is reset.
    AssetBundleController::SetInitialDownloadFinishedHook(nullptr);
    DownloadAssetManager::ResetForTests();
    AssetsTest::TearDown();
  }
  static void ResetTables() {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    MasterData::MessageServices::Reset();
  }
  void Connect() {
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  }
  // Connects, prepares both groups and downloads the master package.
  void FetchPackage() {
    // The order matters: connection parameters first, then Prepare, then the download by name. An
    // ASSERT here leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    Connect();
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));
    bool fetched = false;
    DownloadAssetManager::initial().DownloadInitialBundle(std::vector<std::string>{"initial/master"},
                                                          DownloadEventHandler(), [&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }));
  }
  static std::string Ok() { return MessageMasterAccessor::GetMessage(MessageDefine::message_ok); }
};

TEST_F(MasterDataPackageTest, TablesSwitchFromTheBuiltInCopyToThePackageAndBack) {
  EXPECT_EQ(Ok(), "OK") << "the built-in copy serves before any package";
  Connect();
  bool prepared = false;
  DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return prepared; }));
  EXPECT_FALSE(Game::MasterDataManager::instance().IsReady()) << "prepared, but the package is not stored yet";
  EXPECT_EQ(Ok(), "OK");

  int completed = 0;
  DownloadAssetManager::initial().DownloadInitialBundle(std::vector<std::string>{"initial/master"},
                                                        DownloadEventHandler(), [&] { ++completed; });
  ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
  EXPECT_TRUE(Game::MasterDataManager::instance().IsReady());
  EXPECT_EQ(Ok(), "Package OK");

  // A new resource version re-creates the groups: unprepared, so after the
  // clear the built-in copy serves again.
  DownloadAssetManager::instance().Initialize();
  Game::MasterDataAccessor::Clear();
  EXPECT_EQ(Ok(), "OK");
}

TEST_F(MasterDataPackageTest, OnlyAnInitialGroupDownloadThatFetchedSomethingClearsTheTables) {
  ASSERT_NO_FATAL_FAILURE(FetchPackage());
  ASSERT_EQ(Ok(), "Package OK");
  ASSERT_TRUE(Game::DTOCache::instance().Exists("message")) << "read from the package and cached";
  int completed = 0;

  struct Case {
    const char* what;
    bool partialGroup;
    std::vector<std::string> names;
    // True when the message table must be gone from the cache once the download completes.
    bool clears;
  };
  const Case cases[] = {
      {"a partial-group download", true, {"partial/story/1"}, false},
      {"an initial download of nothing", false, {}, false},
      {"an initial download of a bundle", false, {"initial/page/common"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This read also puts the table back in the cache if an earlier row cleared it, so each row
    // starts with a cached table.
    ASSERT_EQ(Ok(), "Package OK");
    auto& group = c.partialGroup ? DownloadAssetManager::partial() : DownloadAssetManager::initial();
    // Completions add up over the rows: the second row starts at 1 and waits for 2. The empty
    // download must call back too, or its wait fails.
    const int before = completed;
    group.DownloadInitialBundle(c.names, DownloadEventHandler(), [&] { ++completed; });
    ASSERT_TRUE(RunUntil([&] { return completed == before + 1; }));
    EXPECT_EQ(Game::DTOCache::instance().Exists("message"), !c.clears);
  }
}

TEST_F(MasterDataPackageTest, TheLoaderGivesNothingUntilThePackageIsThereAndTheTableExists) {
  MasterData::AssetBundleCSVLoader loader;
  EXPECT_FALSE(loader.Load("card").has_value());
  ASSERT_NO_FATAL_FAILURE(FetchPackage());
  // The text comes back whole, with header line and final newline.
  EXPECT_EQ(loader.Load("card"), std::optional<std::string>("id,name\n1,Mio\n"));
  // The package holds only "message" and "card", so a missing table gives an empty optional even
  // after the download.
  EXPECT_FALSE(loader.Load("chara").has_value());
}

}  // namespace
}  // namespace Velmo::AssetsTests
