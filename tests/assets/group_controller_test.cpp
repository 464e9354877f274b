// The bundle group controllers against the local asset store: preparation
// from the catalog and the manifest, the download of bundles with their
// validation, the error code of every fault that causes one, the free-space
// rule with the free bytes injected, and a second start with everything
// cached that asks the store for no bundle file.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/cache/cache_sync.h"
#include "assets/cache/catalog_list_reader.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/controller/asset_bundle_controller.h"
#include "assets/download/download_manager.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "server/fault_switches.h"
#include "tests/assets/assets_fixture.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::AssetsTests {
namespace {

using Networking::DownloadAsset::AssetBundleController;
using Networking::DownloadAsset::CacheSync;
using Networking::DownloadAsset::DownloadAssetFileUtil;
using Networking::DownloadAsset::DownloadBundleInfo;
using Networking::DownloadAsset::DownloadEventHandler;
using Networking::DownloadAsset::ErrorType;
using Networking::DownloadAsset::InitialAssetBundleController;
using Networking::DownloadAsset::PartialAssetBundleController;
using Server::Fault;

// Collects what one download call reports: finished counts bundles, completed counts ends of the
// whole call, and errors keeps each code with its text in order of arrival.
struct Outcome {
  int finished = 0;
  int completed = 0;
  std::vector<std::pair<ErrorType, std::string>> errors;
  // The first error is enough, even while other bundles of the same call are still under way.
  // Tests that need a full batch also check that errors is empty.
  bool done() const { return completed > 0 || !errors.empty(); }
};

// Connects the per-bundle callbacks to an outcome. The end of the batch is a separate argument of
// the download calls, so each caller counts completed itself.
DownloadEventHandler Handler(Outcome& outcome) {
  return DownloadEventHandler(
      [&outcome](const DownloadBundleInfo&) { ++outcome.finished; },
      [&outcome](ErrorType type, const std::string& name) { outcome.errors.emplace_back(type, name); });
}

// Gives each test a served sample store and helpers that turn the controllers' callbacks into
// plain return values. The usual order is MakeGroup, Prepare, then a download or load, because
// names are looked up in the lists that preparation reads.
class GroupControllerTest : public AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    ServeStore(SampleStore());
    Game::DownloadManager::instance().set_maxConnection(5);
  }
  void TearDown() override {
    // The free-space override belongs to the process, not to a group. Left in place, it would
    // decide the disk check of the next test.
    Engine::FreeSpace::ClearOverride();
    AssetsTest::TearDown();
  }

  // Builds a controller of the given type that is connected but not prepared, with "jp" as the
  // variant in use. A test that wants another variant changes it before calling Prepare.
  template <class T = InitialAssetBundleController>
  std::unique_ptr<AssetBundleController> MakeGroup() {
    auto group = std::make_unique<T>();
    group->Initialize();
    group->SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    return group;
  }
  // Prepares the group and gives the error code, None on success.
  ErrorType Prepare(AssetBundleController& group) {
    bool done = false;
    ErrorType code = ErrorType::None;
    // Runs frames until one of the two callbacks has set done. The flag is needed beside the code
    // because None is also the starting value and could not tell success from no answer.
    group.Prepare([&] { done = true; },
                  [&](ErrorType type, const std::string&) {
                    code = type;
                    done = true;
                  });
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can only be used in functions
    // that return void.
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return code;
  }
  // Runs frames until the batch has completed or a first error has come. When the call answers at
  // once, as for an unknown name, the condition already holds.
  Outcome Download(AssetBundleController& group, const std::vector<std::string>& names) {
    Outcome outcome;
    group.DownloadBundle(names, Handler(outcome), [&outcome] { ++outcome.completed; });
    EXPECT_TRUE(RunUntil([&] { return outcome.done(); }));
    return outcome;
  }
  std::string Path(const std::string& name) const { return BundlePath("initial", name); }
};

TEST_F(GroupControllerTest, PreparesDownloadsValidatesAndLoads) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  EXPECT_TRUE(group->isReady());
  // The list names the bundle that the page needs, and not the page itself.
  EXPECT_EQ(group->FindAllDependencies("initial/page/mypage/index"), std::vector<std::string>{"initial/page/common"});
  // A variant base name resolves to the variant in use.
  ASSERT_NE(group->FindAssetInfo("initial/audio/voice/title"), nullptr);
  EXPECT_EQ(group->FindAssetInfo("initial/audio/voice/title")->name, "initial/audio/voice/title.jp");

  // One asset bundle and one raw file, because the two kinds are read through different loaders
  // below.
  Outcome outcome = Download(*group, {"initial/page/common", "raw/movie/opening"});
  EXPECT_TRUE(outcome.errors.empty());
  EXPECT_EQ(outcome.finished, 2);
  EXPECT_TRUE(group->IsExistInStorage("initial/page/common"));

  ErrorType error = ErrorType::None;
  auto data = group->FindOrLoadBundle("initial/page/common", error);
  // Both steps are checked: that the bundle was found and loaded, and that it carries the loader
  // for asset bundles. The raw file below is read through rawDataLoader instead.
  ASSERT_TRUE(data && data->assetBundleLoader());
  EXPECT_EQ(data->assetBundleLoader()
                ->LoadAsset<Engine::TextAsset>("Assets/AssetBundle/initial/page/common/text.txt")
                ->text(),
            "text of initial/page/common");
  auto raw = group->FindOrLoadBundle("raw/movie/opening", error);
  ASSERT_TRUE(raw && raw->rawDataLoader());
  EXPECT_EQ(raw->rawDataLoader()->bytes().size(), 5000u);
}

TEST_F(GroupControllerTest, AFullVariantNameIsLookedUpAsGivenAndLoadsInTheVariantInUse) {
  auto group = MakeGroup();
  // Replaces the "jp" given in MakeGroup, and comes before Prepare so that the preparation already
  // works with the new variant.
  group->SetVariant("kr");
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  const std::string jp = "initial/audio/voice/title.jp";
  const std::string kr = "initial/audio/voice/title.kr";
  struct Case {
    const char* name;
    const char* row;  // "" for none
  };
  // A base name gets the variant in use, a full name keeps its own, and backslashes count as
  // slashes. So "initial\\audio\\voice\\title" first becomes the base name with slashes and then
  // resolves to the "kr" row. A variant missing from the catalog gives no row; it does not fall
  // back to the one in use.
  const Case cases[] = {
      {"initial/audio/voice/title", "initial/audio/voice/title.kr"},
      {"initial/audio/voice/title.jp", "initial/audio/voice/title.jp"},
      {"initial/audio/voice/title.kr", "initial/audio/voice/title.kr"},
      {"initial\\audio\\voice\\title.jp", "initial/audio/voice/title.jp"},
      {"initial\\audio\\voice\\title", "initial/audio/voice/title.kr"},
      {"initial\\page\\common", "initial/page/common"},
      {"initial/audio/voice/title.cn", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* row = group->FindAssetInfo(c.name);
    // A missing row is turned into an empty name, which is how the table marks it.
    EXPECT_EQ(row ? row->name : std::string(), c.row);
  }

  // Only the variant in use is a download target, and a download or load
  // asked for by the other variant's full name takes the variant in use.
  const auto needed = group->CreateNeededDownloadAssetInfo()->files;
  EXPECT_NE(std::find(needed.begin(), needed.end(), kr), needed.end());
  EXPECT_EQ(std::find(needed.begin(), needed.end(), jp), needed.end());
  // Lookup and download treat a full name differently: FindAssetInfo returned the "jp" row as
  // asked, while this call fetches the "kr" file, as the store's log shows.
  Outcome outcome = Download(*group, {jp});
  ASSERT_TRUE(outcome.errors.empty());
  EXPECT_EQ(store->Log().EntriesFor(Path(kr)).size(), 1u);
  EXPECT_TRUE(store->Log().EntriesFor(Path(jp)).empty());
  ErrorType error = ErrorType::None;
  auto data = group->FindOrLoadBundle(jp, error);
  ASSERT_TRUE(data && data->assetBundleLoader()) << static_cast<int>(error);
  EXPECT_EQ(
      data->assetBundleLoader()
          ->LoadAsset<Engine::TextAsset>("Assets/AssetBundle/" + std::string("initial/audio/voice/title") + "/text.txt")
          ->text(),
      "text of " + kr);
}

TEST_F(GroupControllerTest, ASecondStartWithEverythingCachedFetchesNoBundleFile) {
  {
    // The first group lives in its own scope and is gone before the second is built. What the
    // second knows must therefore come from disk and not from the first group's memory.
    auto group = MakeGroup();
    ASSERT_EQ(Prepare(*group), ErrorType::None);
    Outcome outcome;
    group->DownloadInitialBundle(Handler(outcome), [&outcome] { ++outcome.completed; });
    ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
    ASSERT_TRUE(outcome.errors.empty());
    // Makes sure the first start fetched a real batch; otherwise finding nothing left to fetch
    // would prove little.
    EXPECT_GT(outcome.finished, 5);
  }
  store->Log().Clear();
  auto again = MakeGroup();
  ASSERT_EQ(Prepare(*again), ErrorType::None);
  Outcome outcome;
  again->DownloadInitialBundle(Handler(outcome), [&outcome] { ++outcome.completed; });
  // No frame has run since the call, so code that starts a download must be ready for its
  // completion callback to run before the call returns.
  EXPECT_EQ(outcome.completed, 1) << "nothing to fetch completes at once";
  // The log was cleared before the second group was made, so zero also covers its preparation:
  // neither the catalog nor the manifest was asked for again.
  EXPECT_EQ(store->Log().Size(), 0u);
  EXPECT_TRUE(again->CreateNeededDownloadAssetInfo()->files.empty());
}

TEST_F(GroupControllerTest, EveryFinishedBundleOfABatchCutShortIsOnRecord) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  const std::vector<std::string> all = group->CreateNeededDownloadAssetInfo()->files;
  // The last two cards never arrive: the process dies with the batch
  // partly fetched.
  const std::vector<std::string> cut = {"initial/image/card/6", "initial/image/card/7"};
  // Two stalled cards hold two of the five connections. The other three carry the rest of the
  // batch to its end.
  for (const std::string& name : cut) store->Faults().Add(Fault::StallUntilReleased().ForPath(Path(name)));
  Outcome outcome;
  group->DownloadInitialBundle(Handler(outcome), [&outcome] { ++outcome.completed; });
  // Waits for every bundle but the two stalled ones, and the next check confirms that the batch
  // itself is still open. The record must therefore exist before the batch ends.
  ASSERT_TRUE(RunUntil([&] { return outcome.finished == static_cast<int>(all.size() - cut.size()); }));
  ASSERT_EQ(outcome.completed, 0);

  // What a new run reads from disk now, while the first still waits.
  auto next = MakeGroup();
  ASSERT_EQ(Prepare(*next), ErrorType::None);
  // A vector comparison, so the order counts as well: exactly cards 6 and 7 are left, in that
  // order. A finished bundle without a record would show up here as an extra name.
  EXPECT_EQ(next->CreateNeededDownloadAssetInfo()->files, cut) << "finished bundles were not on record";
  store->Faults().ReleaseStalls();
}

TEST_F(GroupControllerTest, ABatchEndsWithEverythingItWroteOnTheDisk) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  const std::size_t needed = group->CreateNeededDownloadAssetInfo()->files.size();
  // With a batch this small, nothing could gather between two bundles and the check for a shared
  // flush would mean little.
  ASSERT_GT(needed, 2u);
  Outcome outcome;
  // Starts at 1 so that an end callback that never ran cannot pass for one that found nothing
  // pending.
  std::size_t gatheredAtEnd = 1;
  std::size_t mostGathered = 0;
  group->DownloadInitialBundle(
      DownloadEventHandler(
          [&](const DownloadBundleInfo&) {
            ++outcome.finished;
            // Sampled as each bundle finishes. A flush after every single file would keep this at
            // zero.
            mostGathered = std::max(mostGathered, CacheSync::instance().pendingFiles());
          },
          [&](ErrorType type, const std::string& name) { outcome.errors.emplace_back(type, name); }),
      [&] {
        // Read inside the end callback itself. Read after RunUntil, a flush that came just after
        // the callback could hide files that were still waiting when the batch reported its end.
        gatheredAtEnd = CacheSync::instance().pendingFiles();
        ++outcome.completed;
      });
  ASSERT_TRUE(RunUntil([&] { return outcome.done(); }));
  ASSERT_TRUE(outcome.errors.empty());
  EXPECT_EQ(outcome.finished, static_cast<int>(needed));
  // The bundles' files and entries waited for one flush together, and it
  // was done before the batch's end was heard.
  EXPECT_GT(mostGathered, 0u) << "every finished bundle waited for the disk on its own";
  EXPECT_EQ(gatheredAtEnd, 0u) << "the batch reported its end before its files were synced";
  EXPECT_FALSE(CacheSync::instance().pending());
}

TEST_F(GroupControllerTest, ACachedFileCutShortDoesNotLoad) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  // Both bundles are downloaded properly first, so they are on record as cached. The loads below
  // then fail because of the contents and not because the bundle is missing.
  ASSERT_TRUE(Download(*group, {"raw/movie/opening", "initial/page/common"}).errors.empty());
  // What a power loss before the cache's flush can leave: the name in the
  // cache, the contents short or none. Raw files have no format to fail.
  for (const char* name : {"raw/movie/opening", "initial/page/common"}) {
    // Zero bytes stands for a name without contents, 100 for a file that stops part way. Both must
    // be refused for the raw file too, so a load cannot rely on the format alone to notice.
    for (const std::size_t kept : {std::size_t{0}, std::size_t{100}}) {
      SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(kept));
      const std::string path = DownloadAssetFileUtil::PrependDownloadAssetCachePath(group->FindAssetInfo(name)->hash);
      // The full contents are kept so that they can be put back at the end of the pass; the next
      // length then starts from an intact file.
      const std::string whole = Testing::ReadText(path);
      // A file no longer than the kept part would not be cut at all, and the load would rightly
      // succeed.
      ASSERT_GT(whole.size(), kept);
      ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, Testing::Bytes(whole.substr(0, kept))));
      ErrorType error = ErrorType::None;
      EXPECT_FALSE(group->FindOrLoadBundle(name, error));
      EXPECT_EQ(error, ErrorType::LoadFailedBundle);
      ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, Testing::Bytes(whole)));
    }
  }
}

TEST_F(GroupControllerTest, ACorruptedByteGivesValidateFailedAndNothingCached) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  const auto& row = Bundle("initial", "initial/page/common");
  store->CorruptByte(row.relativePath, 10);
  Outcome outcome = Download(*group, {"initial/page/common"});
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0].first, ErrorType::ValidateFailed);
  // Neither the cache name nor the incoming file may remain: the first would be taken for a good
  // copy later, and the second would be left behind on the disk.
  EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache(row.hash));
  EXPECT_FALSE(Engine::FileSystem::FileExists(DownloadAssetFileUtil::PrependDownloadAssetIncomingPath(row.hash)));

  // The retry fetches an intact copy.
  Outcome retried;
  group->DownloadBundle({"initial/page/common"}, Handler(retried), [&retried] { ++retried.completed; });
  group->Retry();
  ASSERT_TRUE(RunUntil([&] { return retried.done() && outcome.finished > 0; }));
  EXPECT_TRUE(DownloadAssetFileUtil::ExistsInCache(row.hash));
}

TEST_F(GroupControllerTest, EveryTransferFaultGivesItsCode) {
  struct Case {
    const char* what;
    int status;
    ErrorType expected;
  };
  // 403 and 404 have codes of their own, while a server error such as 500 comes out as Unknown.
  // Code that handles errors cannot tell a 500 from a refused connection by the code alone.
  const Case cases[] = {
      {"403", 403, ErrorType::Error403},
      {"404", 404, ErrorType::Error404},
      {"500", 500, ErrorType::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The last case's failure paused the queue.
    Game::DownloadManager::instance().ClearReqest();
    // Clearing comes before the restart so that the resumed queue does not take up requests left
    // over from the last case. Without the restart the next Prepare would start from a paused
    // queue.
    Game::DownloadManager::instance().Restart();
    auto group = MakeGroup();
    ASSERT_EQ(Prepare(*group), ErrorType::None);
    // The fault is tied to the bundle's path, so the catalog and manifest still arrive. The bundle
    // fails in each case and is not cached, so the next case has to ask the store again.
    store->Faults().Add(Fault::Status(c.status, false, 0).ForPath(Path("initial/page/common")));
    Outcome outcome = Download(*group, {"initial/page/common"});
    ASSERT_FALSE(outcome.errors.empty());
    EXPECT_EQ(outcome.errors[0].first, c.expected);
    EXPECT_EQ(outcome.errors[0].second, "initial/page/common");
    store->Faults().Clear();
  }
}

TEST_F(GroupControllerTest, AFailureAbortsTheOtherTransfersAndATimeOutGivesItsCode) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  // Set after the preparation, so the short limit applies to the bundle downloads under test.
  group->set_timeout(1.0f);
  store->Faults().Add(Fault::StallUntilReleased().ForPath(Path("initial/image/card/0")));
  store->Faults().Add(Fault::StallUntilReleased().ForPath(Path("initial/image/card/1")));
  Outcome stalled;
  // Two separate calls, so that each transfer reports to its own outcome and the two codes can be
  // told apart.
  group->DownloadBundle({"initial/image/card/0"}, Handler(stalled), nullptr);
  Outcome other;
  group->DownloadBundle({"initial/image/card/1"}, Handler(other), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !stalled.errors.empty() && !other.errors.empty(); }));
  store->Faults().ReleaseStalls();
  std::vector<ErrorType> codes{stalled.errors[0].first, other.errors[0].first};
  // Either transfer may be the one that times out first, so the codes are compared without regard
  // to which outcome got which. Sorting follows the values of the enum, and the expected list has
  // to keep that same order.
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (std::vector<ErrorType>{ErrorType::Timeout, ErrorType::Aborted}));
}

TEST_F(GroupControllerTest, NoNetworkGivesNotReachableAndARefusedConnectionUnknown) {
  {
    // Built by hand because MakeGroup would connect the group to the running store.
    auto group = std::make_unique<InitialAssetBundleController>();
    group->Initialize();
    group->SettingConnectParam("https://127.0.0.1:1/resources", written.resourceVersion);
    EXPECT_EQ(Prepare(*group), ErrorType::Unknown);
  }
  // The failed preparation above paused the queue; it is set going again so that the second case
  // fails for its own reason.
  Game::DownloadManager::instance().Restart();
  Engine::Device::state().reachability = Engine::NetworkReachability::NotReachable;
  auto group = MakeGroup();
  EXPECT_EQ(Prepare(*group), ErrorType::NotReachable);
  EXPECT_FALSE(group->isReady());
  // The reachability is shared device state, so it is put back for whatever runs next.
  Engine::Device::state().reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

TEST_F(GroupControllerTest, PreparationFaultsGiveTheirCodes) {
  // An unreadable catalog.
  const std::string catalog = written.CatalogPath("Android", "initial");
  // The damage is to the catalog as the store sends it, so the preparation gets a complete answer
  // that does not read as a catalog.
  store->CorruptByte(catalog, 40);
  {
    auto group = MakeGroup();
    EXPECT_EQ(Prepare(*group), ErrorType::CatalogSerializeFailed);
  }
  // A cached manifest that no longer reads as a bundle.
  {
    Game::DownloadManager::instance().Restart();
    auto group = MakeGroup();
    ASSERT_EQ(Prepare(*group), ErrorType::None);
  }
  const auto& root = Bundle("initial", "root");
  // The file is replaced behind the controller's back while its record still says it is cached.
  // The next preparation therefore opens this copy instead of fetching a new one.
  ASSERT_TRUE(Engine::FileSystem::WriteAtomic(DownloadAssetFileUtil::PrependDownloadAssetCachePath(root.hash),
                                              Testing::Bytes("not a bundle")));
  // A fresh group, because the one above had already loaded the good manifest.
  auto group = MakeGroup();
  EXPECT_EQ(Prepare(*group), ErrorType::ManifestLoadFailed);
  EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache(root.hash)) << "the broken manifest is deleted for a new fetch";
}

TEST_F(GroupControllerTest, ACatalogWithoutManifestOrThatCannotBeStoredFailsThePreparation) {
  // A catalog that lists every bundle but the manifest "root".
  std::vector<Networking::DownloadAsset::DTOAssetBundle> rows;
  for (const auto& bundle : written.bundles) {
    // Takes the rows of this group alone and leaves out "root", so the catalog itself reads
    // correctly and the missing manifest is its one difference.
    if (bundle.group != "initial" || bundle.name == "root") continue;
    Networking::DownloadAsset::DTOAssetBundle row;
    row.name = bundle.name;
    row.hash = bundle.hash;
    row.validationHash = bundle.validationHash;
    row.bundleType = bundle.bundleType;
    row.size = bundle.size;
    rows.push_back(row);
  }
  // The name under which the catalog is cached. It is needed to write a readable list here, and
  // further down to find the cache entry.
  const std::string catalogName = Networking::AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial");
  const std::string catalogFile = dir.path() + "/store/" + written.CatalogPath("Android", "initial");
  // Kept so that the store can serve the real catalog again in the second half, where the failure
  // must come from the write and not from the list.
  const std::string original = Testing::ReadText(catalogFile);
  ASSERT_TRUE(
      Engine::FileSystem::WriteAtomic(catalogFile, Networking::AssetBundle::WriteCatalogList(rows, catalogName)));
  {
    auto group = MakeGroup();
    EXPECT_EQ(Prepare(*group), ErrorType::ManifestNotFind);
  }
  ASSERT_TRUE(Engine::FileSystem::WriteAtomic(catalogFile, Testing::Bytes(original)));

  // A folder where the catalog's cache file belongs: the write fails and
  // the preparation reports it instead of escaping the download queue.
  Game::DownloadManager::instance().Restart();
  // The first half left a cached catalog. It has to go before a folder can take its name, and so
  // that the preparation has to store a new one.
  DownloadAssetFileUtil::DeleteCache(catalogName);
  // Creating a child folder makes the catalog's own path a folder that is not empty, so a file
  // cannot take its place.
  ASSERT_TRUE(Engine::FileSystem::CreateDirectories(DownloadAssetFileUtil::PrependDownloadAssetCachePath(catalogName) +
                                                    "/blocked"));
  auto group = MakeGroup();
  EXPECT_EQ(Prepare(*group), ErrorType::Unknown);
  EXPECT_FALSE(group->isReady());
}

TEST(FreeSpaceRuleTest, SumsSizesBeyondFourGibibytes) {
  Testing::TempFolder folder;
  // This test has no store fixture, so it points the app folders at a temporary one itself and
  // resets them at the end.
  Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(folder.path() + "/app"));
  Networking::DownloadAsset::InitialDownloadAssetVersionManager version("FreeSpaceRule");
  Networking::DownloadAsset::DTOAssetBundle a;
  a.name = "a";
  a.hash = "hash_a";
  // Each bundle is 3 GiB, which fits in 32 unsigned bits, but the sum of 6 GiB does not: cut to 32
  // bits it would come out as 2 GiB. The ll suffix matters too, because 3 shifted by 30 does not
  // fit in a 32-bit int.
  a.size = 3ll << 30;
  Networking::DownloadAsset::DTOAssetBundle b = a;
  // The second bundle gets a name and hash of its own, so the two count as different files and
  // both sizes are added.
  b.name = "b";
  b.hash = "hash_b";
  EXPECT_EQ(Networking::DownloadAsset::NeededFreeBytes({&a, &b}, version),
            (6ull << 30) + Networking::DownloadAsset::kFreeSpaceMargin);
  Engine::AppFolders::Reset();
}

TEST_F(GroupControllerTest, UnknownNamesFailWithNotFindBundleAndDownloadNothing) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  store->Log().Clear();
  // One good name beside one unknown name. The call fails as a whole, and the empty log at the end
  // shows that the good bundle was not fetched either.
  Outcome named = Download(*group, {"initial/page/common", "initial/none"});
  ASSERT_EQ(named.errors.size(), 1u);
  // For this code the text is a full message with the name at its end, unlike transfer errors,
  // which carry the bare bundle name.
  EXPECT_EQ(named.errors[0], std::make_pair(ErrorType::NotFindBundle, std::string("Not Find Bundle : initial/none")));

  Outcome initial;
  group->DownloadInitialBundle({"initial/none"}, Handler(initial), [&initial] { ++initial.completed; });
  EXPECT_EQ(initial.completed, 0) << "an unknown name must not complete as if fetched";
  ASSERT_EQ(initial.errors.size(), 1u);
  EXPECT_EQ(initial.errors[0].first, ErrorType::NotFindBundle);
  // Gives a request that was wrongly queued a few frames to reach the store before the log is
  // read.
  StepFrames(3);
  EXPECT_EQ(store->Log().Size(), 0u);
}

TEST_F(GroupControllerTest, TheFreeSpaceMarginAppliesOnlyWhenSomethingMustBeFetched) {
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  const std::int64_t size = group->FindAssetInfo("initial/page/common")->size;
  // What a single download needs: the margin plus the size of the file. The checks below go to one
  // byte under this sum and then to the sum itself.
  const std::uint64_t needed = Networking::DownloadAsset::kFreeSpaceMargin + static_cast<std::uint64_t>(size);

  Engine::FreeSpace::SetOverride(needed - 1);
  Outcome full = Download(*group, {"initial/page/common"});
  ASSERT_EQ(full.errors.size(), 1u);
  EXPECT_EQ(full.errors[0], std::make_pair(ErrorType::DiskFull, std::string("initial/page/common")));
  Outcome several;
  group->DownloadBundle(std::vector<std::string>{"initial/page/common", "initial/image/card/0"}, Handler(several),
                        nullptr);
  ASSERT_EQ(several.errors.size(), 1u);
  // With more than one bundle to fetch, the disk error names no single bundle but carries this
  // fixed text.
  EXPECT_EQ(several.errors[0].second, "multiplex bundle");

  // The limit is inclusive: needed - 1 was refused above, needed passes. This download also puts
  // the bundle in the cache, which the next check relies on.
  Engine::FreeSpace::SetOverride(needed);
  Outcome exact = Download(*group, {"initial/page/common"});
  EXPECT_TRUE(exact.errors.empty()) << "free bytes equal to the need pass";

  // A cached bundle opens on a nearly full device; an empty list completes.
  Engine::FreeSpace::SetOverride(1024);
  Outcome cached;
  // Nothing has to be fetched, so neither the margin nor the size is asked for, and the call
  // completes before it returns.
  group->DownloadBundle({"initial/page/common"}, Handler(cached), [&cached] { ++cached.completed; });
  EXPECT_EQ(cached.completed, 1);
  EXPECT_TRUE(cached.errors.empty());
  Outcome none;
  group->DownloadBundle(std::vector<std::string>{}, Handler(none), [&none] { ++none.completed; });
  EXPECT_EQ(none.completed, 1);
}

TEST_F(GroupControllerTest, APrepareWhileOneRunsJoinsIt) {
  // Uses the partial group, so joining is checked on a controller other than the initial one.
  auto group = MakeGroup<PartialAssetBundleController>();
  int finished = 0;
  group->Prepare([&] { ++finished; }, nullptr);
  // No frame runs between the two calls, so the first preparation is still under way. The second
  // caller must be told as well, though it starts no fetch of its own.
  group->Prepare([&] { ++finished; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
  EXPECT_EQ(store->Log().EntriesFor(written.CatalogPath("Android", "partial")).size(), 1u);
  // A few more frames would show a callback that is run a second time.
  StepFrames(3);
  EXPECT_EQ(finished, 2);
}

TEST_F(GroupControllerTest, ABodyDigestedWhileItStreamsInStillCatchesOneFlippedByte) {
  // The movie comes in many small pieces, each digested as it is written;
  // one flipped byte anywhere fails the file, and a retry digests afresh.
  const auto& row = Bundle("initial", "raw/movie/opening");
  // With pieces of 700 bytes, more than 2000 bytes means at least three pieces, so a middle piece
  // exists that is neither the first nor the last.
  ASSERT_GT(row.size, 2000);
  const std::string incoming = DownloadAssetFileUtil::PrependDownloadAssetIncomingPath(row.hash);
  // This fault has to last through six transfers, a failing one and a retry for each of the three
  // cases, so it is set to stay until cleared.
  store->Faults().Add(Fault::Trickle(700, std::chrono::milliseconds(1)).ForPath(row.relativePath).UntilCleared());
  struct Case {
    const char* where;
    std::uint64_t offset;
  };
  const auto size = static_cast<std::uint64_t>(row.size);
  // For a size of 5000 the middle offset is 2503. It lies in the fourth piece, which covers bytes
  // 2100 to 2799, and not on a piece's edge.
  const Case cases[] = {{"first byte", 0}, {"inside a middle piece", size / 2 + 3}, {"last byte", size - 1}};
  auto group = MakeGroup();
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // The retry of the case before left a good copy in the cache. With it in place, the next
    // download would find nothing to fetch and would not meet the flipped byte.
    DownloadAssetFileUtil::DeleteCache(row.hash);
    store->CorruptByte(row.relativePath, c.offset);
    Outcome outcome = Download(*group, {"raw/movie/opening"});
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_EQ(outcome.errors[0].first, ErrorType::ValidateFailed);
    EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache(row.hash));
    EXPECT_FALSE(Engine::FileSystem::FileExists(incoming));

    // The flipped byte affects one answer, so the second transfer is intact. It passes only if the
    // digest starts anew; one carried on from the failed body would refuse it.
    group->Retry();
    ASSERT_TRUE(RunUntil([&] { return outcome.finished > 0; }));
    EXPECT_EQ(outcome.errors.size(), 1u);
    EXPECT_TRUE(DownloadAssetFileUtil::ExistsInCache(row.hash));
    auto cached = Engine::FileSystem::ReadAll(DownloadAssetFileUtil::PrependDownloadAssetCachePath(row.hash));
    auto served = Engine::FileSystem::ReadAll(dir.path() + "/store/" + row.relativePath);
    ASSERT_TRUE(cached && served);
    EXPECT_EQ(*cached, *served);
  }
}

TEST_F(GroupControllerTest, TheOfflineListLeavesOutWhatTheBuiltInListExcludes) {
  auto group = MakeGroup();
  // Returns null rather than an empty list, so a caller can tell an unprepared group from one with
  // nothing to download.
  EXPECT_FALSE(group->CreateNeededDownloadOfflineAssetInfo()) << "nothing before the group is prepared";
  ASSERT_EQ(Prepare(*group), ErrorType::None);
  const auto all = group->CreateNeededDownloadAssetInfo();
  ASSERT_TRUE(all);
  // Without a built-in list the offline list is the whole download list.
  EXPECT_EQ(group->CreateNeededDownloadOfflineAssetInfo()->files, all->files);

  // Each line is an exact name or a pattern with stars. The second line covers names such as
  // "initial/image/card/6", whatever comes before or after the middle part.
  Engine::Resources::RegisterText("offline/exclude", "initial/page/common\n*image/card*\n");
  const auto offline = group->CreateNeededDownloadOfflineAssetInfo();
  Engine::Resources::RegisterText("offline/exclude", "");
  ASSERT_TRUE(offline);
  std::vector<std::string> expected;
  std::int64_t bytes = 0;
  for (const std::string& name : all->files) {
    // Repeats the two exclusion lines by hand: equality for the plain name, a search for the
    // starred one. The names keep the order of the full list, which the comparison below depends
    // on.
    if (name == "initial/page/common" || name.find("image/card") != std::string::npos) continue;
    expected.push_back(name);
    bytes += group->FindAssetInfo(name)->size;
  }
  // Proves that the exclusions removed something; otherwise the two lists would match without the
  // rule having been used.
  ASSERT_LT(expected.size(), all->files.size());
  EXPECT_EQ(offline->files, expected);
  // The total counts the kept bundles alone, so a size shown for the offline download agrees with
  // its list.
  EXPECT_EQ(offline->totalByteSize, bytes);
}

}  // namespace
}  // namespace Velmo::AssetsTests
