// A group's preparation joins a run that is still going, so a later
// Prepare must never wait on a run that has ended without a word: after a
// failed manifest download, after the page change cleared a waiting catalog
// request, after the group's own ClearRequest while the manifest streamed
// in, and after the group was initialised anew in the middle of a run. In
// every case the waiting callers hear once and the next Prepare runs.
#include <gtest/gtest.h>

#include "assets/controller/asset_bundle_controller.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "server/fault_switches.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::AssetsTests {
namespace {

using namespace Networking::DownloadAsset;
using Server::Fault;

// What one Prepare call heard.
struct Heard {
  int finished = 0;
  std::vector<ErrorType> errors;
  bool done() const { return finished + errors.size() > 0; }
  int calls() const { return finished + static_cast<int>(errors.size()); }
};

class PrepareRerunTest : public AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    ServeStore(SampleStore());
    Game::DownloadManager::instance().set_maxConnection(5);
  }
  void TearDown() override {
    store->Faults().ReleaseStalls();
    DownloadAssetManager::ResetForTests();
    AssetsTest::TearDown();
  }

  std::unique_ptr<AssetBundleController> MakeGroup() {
    auto group = std::make_unique<InitialAssetBundleController>();
    group->Initialize();
    group->SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    return group;
  }
  static void Start(AssetBundleController& group, Heard& heard) {
    group.Prepare([&heard] { ++heard.finished; },
                  [&heard](ErrorType type, const std::string&) { heard.errors.push_back(type); });
  }
  // A fresh Prepare of the group must end, and end well.
  void ExpectAPrepareRuns(AssetBundleController& group) {
    Heard again;
    Start(group, again);
    ASSERT_TRUE(RunUntil([&] { return again.done(); })) << "the next Prepare waits on a run that ended";
    EXPECT_EQ(again.finished, 1) << (again.errors.empty() ? 0 : static_cast<int>(again.errors[0]));
    EXPECT_TRUE(group.isReady());
  }
  std::string RootPath() const { return BundlePath("initial", "root"); }
};

TEST_F(PrepareRerunTest, AFailedManifestDownloadLetsTheNextPrepareFetchItAgain) {
  auto group = MakeGroup();
  store->Faults().Add(Fault::Status(404, false, 0).ForPath(RootPath()));
  Heard first;
  Start(*group, first);
  ASSERT_TRUE(RunUntil([&] { return first.done(); }));
  ASSERT_EQ(first.errors, std::vector<ErrorType>{ErrorType::Error404});
  EXPECT_FALSE(group->isReady());

  ExpectAPrepareRuns(*group);
  EXPECT_EQ(store->Log().EntriesFor(RootPath()).size(), 2u) << "the manifest is fetched anew";
  StepFrames(5);
  EXPECT_EQ(first.calls(), 1) << "the failed run's caller hears once";
}

TEST_F(PrepareRerunTest, AFailedManifestOfTheInitialGroupStillLetsThePartialGroupPrepare) {
  auto& facade = DownloadAssetManager::instance();
  facade.Initialize();
  for (auto* group : facade.assetBundleManager().controllers()) {
    group->SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  }
  store->Faults().Add(Fault::Status(404, false, 0).ForPath(RootPath()));
  std::vector<ErrorType> errors;
  facade.Prepare([] {}, [&](ErrorType type) { errors.push_back(type); });
  // The partial group starts while the failure is being reported; the
  // queue that the failure stops must not hold its catalog request.
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); })) << "the partial group waits in a paused queue";
  EXPECT_EQ(errors, std::vector<ErrorType>{ErrorType::Error404});
  EXPECT_TRUE(facade.assetBundleManager().partial().isReady());
  EXPECT_FALSE(facade.assetBundleManager().initial().isReady());
}

TEST_F(PrepareRerunTest, APageChangeThatClearsTheWaitingCatalogRequestEndsTheRun) {
  auto& facade = DownloadAssetManager::instance();
  facade.Initialize();
  for (auto* group : facade.assetBundleManager().controllers()) {
    group->SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  }
  int finished = 0;
  std::vector<ErrorType> errors;
  facade.Prepare([&] { ++finished; }, [&](ErrorType type) { errors.push_back(type); });
  // The catalog request waits for the queue's next step; the page change
  // comes first and clears it.
  ASSERT_EQ(Game::DownloadManager::instance().requestQuantity(), 1u);
  AssetPageChangeReleaser releaser;
  releaser.ClearDownloadRequest();
  releaser.AbortDownloads();
  releaser.ClearRegisteredDownloads();
  ASSERT_TRUE(RunUntil([&] { return finished + errors.size() > 0; })) << "the run waits for a request nobody holds";
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(errors, std::vector<ErrorType>{ErrorType::Aborted});

  bool prepared = false;
  facade.Prepare([&] { prepared = true; }, [&](ErrorType type) { FAIL() << static_cast<int>(type); });
  ASSERT_TRUE(RunUntil([&] { return prepared; })) << "the next Prepare waits on a run that ended";
  EXPECT_TRUE(facade.IsReady());
  StepFrames(5);
  EXPECT_EQ(finished + errors.size(), 1u) << "the cleared run's caller hears once";
}

TEST_F(PrepareRerunTest, TheQueueClearedAloneEndsAWaitingCatalogRequestToo) {
  auto group = MakeGroup();
  Heard first;
  Start(*group, first);
  Game::DownloadManager::instance().ClearReqest();
  ASSERT_TRUE(RunUntil([&] { return first.done(); }));
  EXPECT_EQ(first.errors, std::vector<ErrorType>{ErrorType::Aborted});
  ExpectAPrepareRuns(*group);
}

TEST_F(PrepareRerunTest, ClearingTheGroupsRequestsDuringTheManifestTransferEndsTheRun) {
  auto group = MakeGroup();
  store->Faults().Add(Fault::StallUntilReleased().ForPath(RootPath()));
  Heard first;
  Start(*group, first);
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  group->ClearRequest();
  EXPECT_EQ(first.errors, std::vector<ErrorType>{ErrorType::Aborted});
  EXPECT_FALSE(group->isReady());
  // The stalled transfer of the cleared run still arrives; it must not
  // finish the next run in its place, nor a second time.
  store->Faults().ReleaseStalls();
  StepFrames(10);
  EXPECT_EQ(first.calls(), 1);
  EXPECT_FALSE(group->isReady());
  ExpectAPrepareRuns(*group);
}

TEST_F(PrepareRerunTest, InitialisingTheGroupDuringARunEndsItAndTheNextPrepareRuns) {
  auto group = MakeGroup();
  store->Faults().Add(Fault::StallUntilReleased().ForPath(written.CatalogPath("Android", "initial")));
  Heard first;
  Start(*group, first);
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  group->Initialize();
  EXPECT_EQ(first.errors, std::vector<ErrorType>{ErrorType::Aborted});
  group->SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  store->Faults().ReleaseStalls();
  ExpectAPrepareRuns(*group);
  EXPECT_EQ(first.calls(), 1);
}

}  // namespace
}  // namespace Velmo::AssetsTests
