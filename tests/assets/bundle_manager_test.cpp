// The bundle manager and the asset facade against the local asset store:
// from the settings file to a loaded page whose dependencies lie in both
// groups, the resolver's own faults, load failures of each group, shared
// dependencies fetched once, popups kept across an automatic release, and
// the settings file's reading rules.
#include <gtest/gtest.h>

#include "assets/cache/download_asset_file_util.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "assets/settings/settings_file.h"
#include "engine/core/device.h"
#include "engine/io/file_system.h"
#include "net/game/api_manager.h"
#include "server/fault_switches.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::AssetsTests {
namespace {

using namespace Networking::DownloadAsset;

// Records errors in the order they arrive and ignores successes, so a test can check both how many
// events a group raised and what the last one named.
struct Listener : IDownloadAssetEventHandler {
  std::vector<std::pair<ErrorType, std::string>> downloadErrors;
  std::vector<std::pair<ErrorType, std::string>> loadErrors;
  void OnDownloadSuccess(const std::string&) override {}
  void OnLoadSuccess(const LoadBundleData&) override {}
  void OnDownloadError(ErrorType type, const std::string& name) override { downloadErrors.emplace_back(type, name); }
  void OnLoadError(ErrorType type, const std::string& name) override { loadErrors.emplace_back(type, name); }
};

struct Loaded {
  std::shared_ptr<LoadBundleData> data;
  std::vector<std::pair<ErrorType, std::string>> errors;
  // Done on either outcome. A later callback can still add to the record, which is why some tests
  // step more frames before they count the errors.
  bool done() const { return data || !errors.empty(); }
};

Tools::AssetStoreFixture StoreWithCrossGroupFault() {
  Tools::AssetStoreFixture fixture = SampleStore();
  Tools::FixtureBundle bad;
  bad.name = "initial/page/bad";
  // The first dependency is allowed and the second is not: an initial bundle may not need a
  // partial one. The bundle sits in each test's store but matters only to the test that loads it.
  bad.dependencies = {"initial/page/common", "partial/story/1"};
  bad.assets.push_back(
      {"Assets/AssetBundle/initial/page/bad/text.txt", Engine::AssetType::Text, Testing::Bytes("bad"), {}});
  fixture.groups[0].bundles.push_back(bad);
  return fixture;
}

class BundleManagerTest : public AssetsTest {
 protected:
  // The store must be running before its address is handed to the settings file, and the groups
  // are built last. They have no address or version yet; Connect supplies both.
  void SetUp() override {
    AssetsTest::SetUp();
    ServeStore(StoreWithCrossGroupFault());
    Game::DownloadManager::instance().set_maxConnection(5);
    SettingsFile::SetSettingsStorePath(store->UrlOf("settings"));
    DownloadAssetManager::instance().Initialize();
  }
  // Undone in reverse: the facade and its groups go while the store and the download manager still
  // stand, and the base class then takes those down.
  void TearDown() override {
    DownloadAssetManager::ResetForTests();
    Game::APIManager::ResetForTests();
    SettingsFile::ResetForTests();
    AssetsTest::TearDown();
  }
  // Asked for anew at each use, as several tests rebuild the groups midway.
  static AssetBundleManager& bundles() { return DownloadAssetManager::assetBundleManager(); }

  // Replaces the file inside the served tree, under the name the client asks for: its own app
  // version. The next fetch gets the new text without a restart of the store.
  void WriteSettings(const std::string& json) {
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(
        dir.path() + "/store/settings/" + Engine::Device::appVersion() + ".json", Testing::Bytes(json)));
  }
  std::string FetchSettings() {
    bool done = false;
    std::string error;
    SettingsFile::DownloadSettingFile([&] { done = true; },
                                      [&](const std::string& text) {
                                        // An empty return value means success, so a failure that
                                        // carries no text is given one here.
                                        error = text.empty() ? "error" : text;
                                        done = true;
                                      });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return error;
  }
  // Settings from the store, then the resource version, as the title does.
  void Connect() {
    // The addresses hold the store's port, known only once it runs, so the file is written here
    // and replaces the one from the fixture.
    WriteSettings(R"({"apiServerUrl":")" + store->Origin() + R"(/api","resourceUrl":")" + store->UrlOf("resources") +
                  R"(","isCrypto":2})");
    // On failure this leaves only Connect; the calling test goes on, with groups that have no
    // version or variant.
    ASSERT_EQ(FetchSettings(), "");
    for (auto* group : bundles().controllers()) {
      group->SetResourceVersion(written.resourceVersion);
      // With jp set, a request for the bare voice title resolves to the jp bundle.
      group->SetVariant("jp");
    }
  }
  // Starts a load whose outcome lands in `loaded`.
  static void Start(const std::string& name, Loaded& loaded) {
    // The callbacks keep a reference to the caller's record, so it must live until the load has
    // ended. The load data is copied into it and outlives the callback.
    bundles().LoadFromCacheOrDownload(
        name, [&loaded](const LoadBundleData& data) { loaded.data = std::make_shared<LoadBundleData>(data); },
        [&loaded](ErrorType type, const std::string& text) { loaded.errors.emplace_back(type, text); });
  }
  Loaded Load(const std::string& name) {
    Loaded loaded;
    Start(name, loaded);
    // A load that gives no outcome fails here after the frame limit, and the record comes back
    // with neither data nor errors.
    EXPECT_TRUE(RunUntil([&] { return loaded.done(); }));
    return loaded;
  }
  std::size_t Fetches(const std::string& group, const std::string& name) const {
    // Counts the store's log entries for the bundle's file since the store started. A load served
    // from memory or from the cache adds none, so a count of 1 proves a single transfer over the
    // whole test.
    return store->Log().EntriesFor(BundlePath(group, name)).size();
  }
};

TEST_F(BundleManagerTest, FromTheSettingsFileToAPageWithDependenciesInBothGroups) {
  Connect();
  EXPECT_EQ(Game::APIManager::instance().baseURL(), store->Origin() + "/api");
  EXPECT_TRUE(Game::APIManager::instance().doEncrypt()) << "any isCrypto but 0 encrypts";

  // Nothing has prepared the groups by now: the load itself has to fetch the catalogs, resolve the
  // names and download the files.
  Loaded story = Load("partial/story/1");
  ASSERT_TRUE(story.errors.empty()) << story.errors[0].second;
  ASSERT_TRUE(story.data && story.data->assetBundleLoader());
  EXPECT_EQ(story.data->loader()->identify(), "partial/story/1");
  // The dependencies are held by the group that owns them, not by the group of the bundle that was
  // asked for.
  EXPECT_NE(bundles().initial().FindLoadedBundle("initial/page/mypage/index"), nullptr);
  EXPECT_NE(bundles().initial().FindLoadedBundle("initial/page/common"), nullptr);

  // A page that shares the dependency: loaded from the loaders, fetched once.
  Loaded page = Load("initial/page/mypage/index");
  ASSERT_TRUE(page.data);
  EXPECT_EQ(Fetches("initial", "initial/page/common"), 1u);
  EXPECT_EQ(Fetches("initial", "initial/page/mypage/index"), 1u);
}

TEST_F(BundleManagerTest, TwoRequestsSharingADependencyFetchItOnce) {
  Connect();
  Loaded first;
  Loaded second;
  // Both loads start before a frame is stepped, so neither can find the other's files in the
  // cache: the second has to join downloads that are still under way.
  Start("initial/page/mypage/index", first);
  Start("partial/story/1", second);
  ASSERT_TRUE(RunUntil([&] { return first.done() && second.done(); }));
  EXPECT_TRUE(first.data && second.data);
  EXPECT_EQ(Fetches("initial", "initial/page/common"), 1u);
  EXPECT_EQ(Fetches("initial", "initial/page/mypage/index"), 1u);
}

TEST_F(BundleManagerTest, TheResolversOwnFaultsRaiseEventsOnBothGroups) {
  Connect();
  Listener initial;
  Listener partial;
  bundles().initial().AddEventHandler(&initial);
  bundles().partial().AddEventHandler(&partial);

  Loaded unknown = Load("initial/page/none");
  ASSERT_EQ(unknown.errors.size(), 1u);
  EXPECT_EQ(unknown.errors[0],
            std::make_pair(ErrorType::NotFindBundle, std::string("Not Find Bundle :initial/page/none")));
  // A name in neither catalog belongs to no group, so both raise the event, while the caller's own
  // error callback runs once.
  EXPECT_EQ(initial.downloadErrors.size(), 1u);
  EXPECT_EQ(partial.downloadErrors.size(), 1u);

  Loaded bad = Load("initial/page/bad");
  // Extra frames give a late success or a second error the chance to show before the counts are
  // checked.
  StepFrames(5);
  EXPECT_FALSE(bad.data) << "an initial bundle that needs a partial one never finishes";
  ASSERT_EQ(bad.errors.size(), 1u);
  EXPECT_EQ(bad.errors[0].first, ErrorType::DependencyInitialToPartial);
  EXPECT_EQ(bad.errors[0].second,
            "dependency bundleError. initialBundle depends on partialBundle :  initial/page/bad on partial/story/1");
  // The fault is found from the dependency list alone, before the bundle's file is asked for.
  EXPECT_EQ(Fetches("initial", "initial/page/bad"), 0u);
}

TEST_F(BundleManagerTest, LoadFailuresReportTheirOwnCodeInEachGroup) {
  Connect();
  // A complete load first, so that the bundle and its dependencies are in the cache. The loaded
  // ones are then destroyed, as a bundle still in memory would be returned without reading the
  // file.
  ASSERT_TRUE(Load("partial/story/1").data);
  bundles().DestroyLoadedBundleAll(false);

  struct Case {
    const char* what;
    bool corrupt;
    ErrorType expected;
  };
  // The order matters little to the file itself: the first case deletes it and the second writes a
  // new one at the same path.
  for (const Case& c : {Case{"missing", false, ErrorType::NotExistsBundleInCache},
                        Case{"not a bundle", true, ErrorType::LoadFailedBundle}}) {
    SCOPED_TRACE(c.what);
    const std::string path =
        DownloadAssetFileUtil::PrependDownloadAssetCachePath(Bundle("partial", "partial/story/1").hash);
    if (c.corrupt) {
      ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, Testing::Bytes("broken")));
    } else {
      DownloadAssetFileUtil::DeleteCache(Bundle("partial", "partial/story/1").hash);
    }
    std::vector<ErrorType> codes;
    // The codes are read right after the call without a stepped frame, so the callback must run
    // inside it. Only the last code is compared, since a failure may report more than one.
    bundles().FindOrLoadBundle("partial/story/1", nullptr,
                               [&](ErrorType type, const std::string&) { codes.push_back(type); });
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), c.expected);
  }

  // A dependency missing from the cache fails the synchronous load too.
  bundles().DestroyLoadedBundleAll(false);
  // The page's own file stays in the cache and only its dependency is gone. The loaded bundles
  // were destroyed again because the loop may have brought the dependency back into memory.
  DownloadAssetFileUtil::DeleteCache(Bundle("initial", "initial/page/common").hash);
  ErrorType error = ErrorType::None;
  EXPECT_EQ(bundles().FindOrLoadBundle("initial/page/mypage/index", error), nullptr);
  EXPECT_EQ(error, ErrorType::NotExistsBundleInCache);
}

TEST_F(BundleManagerTest, PopupBundlesSurviveTheAutomaticRelease) {
  Connect();
  ASSERT_TRUE(Load("initial/page/mypage/index").data);
  ASSERT_TRUE(Load("initial/image/card/0").data);
  // Marks the page together with its dependency. The card is left unmarked, which makes it the one
  // the release must drop.
  bundles().SetDontAutoReleaseFlagWithDependency("initial/page/mypage/index", false);
  AssetPageChangeReleaser releaser;
  releaser.ClearDownloadRequest();
  releaser.AbortDownloads();
  releaser.ClearRegisteredDownloads();
  releaser.AutoReleaseBundles(false);
  EXPECT_NE(bundles().initial().FindLoadedBundle("initial/page/mypage/index"), nullptr);
  EXPECT_NE(bundles().initial().FindLoadedBundle("initial/page/common"), nullptr);
  EXPECT_EQ(bundles().initial().FindLoadedBundle("initial/image/card/0"), nullptr);
  // A released bundle reads from the cache again, without a fetch.
  EXPECT_NE(bundles().FindOrLoadBundle("initial/image/card/0"), nullptr);
  EXPECT_EQ(Fetches("initial", "initial/image/card/0"), 1u);
}

TEST_F(BundleManagerTest, ALoadErrorDropsTheBrokenBundleAndLeavesTheKeptOnesWhole) {
  Connect();
  ASSERT_TRUE(Load("initial/page/mypage/index").data);
  bundles().SetDontAutoReleaseFlagWithDependency("initial/page/mypage/index", false);
  ASSERT_TRUE(Load("initial/image/card/0").data);
  // The card's cache file breaks; its next load fails, and the app's error
  // handler destroys its cache as it does on every load error.
  const std::string broken = Bundle("initial", "initial/image/card/0").hash;
  // The loaded copy has to go first; otherwise the next load would return it and not notice the
  // broken file.
  bundles().DestroyLoadedBundle("initial/image/card/0", false);
  ASSERT_TRUE(Engine::FileSystem::WriteAtomic(DownloadAssetFileUtil::PrependDownloadAssetCachePath(broken),
                                              Testing::Bytes("not a bundle")));
  Listener listener;
  bundles().initial().AddEventHandler(&listener);
  EXPECT_FALSE(bundles().FindOrLoadBundle("initial/image/card/0"));
  ASSERT_FALSE(listener.loadErrors.empty());
  // The name comes from the error event and not from the test, which shows that the event names
  // the bundle in a form the cache removal understands.
  DownloadAssetManager::instance().DestoryCache(listener.loadErrors.back().second);
  bundles().initial().RemoveEventHandler(&listener);
  // With the broken file gone, the next load has to download it; had it stayed, each further load
  // would fail on it again.
  EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache(broken));

  // The kept bundles still give their assets, and are still the loaded ones.
  auto kept = bundles().initial().FindLoadedBundle("initial/page/mypage/index");
  ASSERT_NE(kept, nullptr);
  auto page = bundles().FindOrLoadBundle("initial/page/mypage/index");
  ASSERT_TRUE(page && page->assetBundleLoader());
  // A bundle can still be listed as loaded while its content is gone, so an asset is read from it
  // and compared with the text the fixture wrote.
  auto text =
      page->assetBundleLoader()->LoadAsset<Engine::TextAsset>("Assets/AssetBundle/initial/page/mypage/index/text.txt");
  ASSERT_TRUE(text) << "a kept bundle came back empty";
  EXPECT_EQ(text->text(), "text of initial/page/mypage/index");
  auto common = bundles().FindOrLoadBundle("initial/page/common");
  ASSERT_TRUE(common && common->assetBundleLoader());
  EXPECT_TRUE(
      common->assetBundleLoader()->LoadAsset<Engine::TextAsset>("Assets/AssetBundle/initial/page/common/text.txt"));
  // The broken one is fetched again.
  Loaded again = Load("initial/image/card/0");
  ASSERT_TRUE(again.data);
  // One transfer before the file broke and one after its removal.
  EXPECT_EQ(Fetches("initial", "initial/image/card/0"), 2u);
}

TEST_F(BundleManagerTest, SeveralNamesDropDuplicatesAndAnEmptyListCallsBackAtOnce) {
  Connect();
  int calls = 0;
  std::map<std::string, LoadBundleData> got;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      std::vector<std::string>{}, [&](const auto&) { ++calls; }, TextErrorCallback());
  // Checked without stepping a frame: an empty list must call back inside the call itself.
  EXPECT_EQ(calls, 1);
  bundles().LoadFromCacheOrDownload(
      std::vector<std::string>{"initial/audio/voice/title", "initial/audio/voice/title"},
      [&](const auto& map) {
        ++calls;
        got = map;
      },
      nullptr);
  // The count is already 1 from the empty list, so 2 means exactly one more callback. No error
  // callback is given, so a failed load would show as running out of frames.
  ASSERT_TRUE(RunUntil([&] { return calls == 2; }));
  // Two equal names give one entry. Its key has the variant added: title becomes title.jp because
  // Connect set jp.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.begin()->first, "initial/audio/voice/title.jp") << "keyed by the loaded bundle's own name";
}

TEST_F(BundleManagerTest, AFailedSettingsFetchKeepsTheStoredRecord) {
  Connect();
  // A copy, taken while the record from Connect is in force, to compare with after each failed
  // fetch.
  const Url before = SettingsFile::stored();
  WriteSettings("");
  EXPECT_NE(FetchSettings(), "");
  EXPECT_EQ(SettingsFile::stored(), before);
  // The API address is checked as well as the record: a refused file must change neither.
  EXPECT_EQ(Game::APIManager::instance().baseURL(), before.apiServerUrl);
  // Well-formed JSON this time, refused for its address: plain http to a host that is not the
  // local machine.
  WriteSettings(R"({"apiServerUrl":"http://game.example/api"})");
  Game::DownloadManager::instance().Restart();
  EXPECT_NE(FetchSettings(), "");
  EXPECT_EQ(SettingsFile::stored(), before);
}

TEST_F(BundleManagerTest, TheSettingsFileReachesTheGroupsThatStandWhenItArrives) {
  WriteSettings(R"({"apiServerUrl":")" + store->Origin() + R"(/api","resourceUrl":")" + store->UrlOf("resources") +
                R"("})");
  const std::string path = "settings/" + Engine::Device::appVersion() + ".json";
  // Holds the answer back on the server's side, so the request is sent and pending for as long as
  // the test needs.
  store->Faults().Add(Server::Fault::StallUntilReleased().ForPath(path));
  bool done = false;
  SettingsFile::DownloadSettingFile([&] { done = true; }, [&](const std::string&) { done = true; });
  // Waits until the store reports the held request. Rebuilding the groups earlier could come
  // before the request and would not test the overlap.
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  // A new resource version rebuilds the groups while the file is on its way.
  DownloadAssetManager::instance().Initialize();
  store->Faults().ReleaseStalls();
  ASSERT_TRUE(RunUntil([&] { return done; }));
  // These groups did not exist when the fetch began. They get the address only if the handler
  // looks the groups up when the file arrives and keeps no reference to the old ones.
  for (auto* group : bundles().controllers()) EXPECT_EQ(group->baseURL(), store->UrlOf("resources"));
  EXPECT_EQ(Game::APIManager::instance().baseURL(), store->Origin() + "/api");
}

TEST(SettingsFileTest, ReadsOnlySettingsRecordsWithSafeAddresses) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {R"({"apiServerUrl":"https://api.example/","resourceUrl":"https://cdn.example/r"})", true},
      {R"({"resourceUrl":"http://127.0.0.1:8443/r","webViewUrl":"http://localhost/w"})", true},
      {R"({"unknown":1})", true},
      {"", false},
      {"null", false},
      {"[1,2]", false},
      {"{\"apiServerUrl\":", false},
      {R"({"apiServerUrl":"http://api.example/"})", false},
      {R"({"resourceUrl":"ftp://cdn.example/"})", false},
      {R"({"bannerUrl":"http://127.0.0.1.evil.example/"})", false},
      {R"({"movieUrl":"https://user@host/"})", false},
      {R"({"isCrypto":"yes"})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Url url;
    // A marker to show that a refused file leaves the record untouched; the reader may not fill in
    // some fields before it finds the fault.
    url.apiServerUrl = "kept";
    std::string error;
    EXPECT_EQ(ReadSettingsFile(c.text, url, error), c.ok) << error;
    if (!c.ok) {
      EXPECT_EQ(url.apiServerUrl, "kept");
    }
  }
  Url partialOnly;
  std::string error;
  ASSERT_TRUE(ReadSettingsFile(R"({"apiServerUrl":"https://a.example","resourceUrl":"https://r.example"})", partialOnly,
                               error));
  // Keys missing from the file leave their fields at the defaults: an empty address, and 0 for
  // isCrypto.
  EXPECT_EQ(partialOnly.webViewUrl, "");
  EXPECT_EQ(partialOnly.isCrypto, 0);
}

TEST_F(BundleManagerTest, RebuildingTheInitialGroupAloneKeepsThePartialGroup) {
  Connect();
  Loaded story = Load("partial/story/1");
  ASSERT_TRUE(story.data);
  Listener listener;
  // Registered before the rebuild, to show at the end that the partial group is still the same one
  // with its handlers.
  bundles().partial().AddEventHandler(&listener);

  DownloadAssetManager::instance().InitializeInitialOnly();
  EXPECT_FALSE(bundles().initial().isReady());
  EXPECT_TRUE(bundles().partial().isReady()) << "the partial group keeps its catalog";
  EXPECT_FALSE(bundles().IsReady());
  // Both groups lose their loaded bundles, since a partial bundle may hold dependencies from the
  // initial group that is being replaced. The partial catalog stays, so its rows can still be
  // found.
  EXPECT_EQ(bundles().partial().FindLoadedBundle("partial/story/1"), nullptr) << "loaded bundles are released";
  EXPECT_EQ(bundles().FindDownloadAssetInfo("initial/page/common"), nullptr);
  EXPECT_NE(bundles().FindDownloadAssetInfo("partial/story/1"), nullptr);

  // The new initial group takes its address again; a load prepares it and
  // resolves across both groups, fetching nothing that is cached.
  bundles().initial().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  Loaded again = Load("partial/story/1");
  ASSERT_TRUE(again.errors.empty()) << again.errors[0].second;
  ASSERT_TRUE(again.data);
  EXPECT_NE(bundles().initial().FindLoadedBundle("initial/page/common"), nullptr);
  // Counts from before the rebuild: the files are still in the cache, and the new group finds them
  // there.
  EXPECT_EQ(Fetches("partial", "partial/story/1"), 1u);
  EXPECT_EQ(Fetches("initial", "initial/page/common"), 1u);

  // The partial group's listener is still registered.
  Load("partial/none");
  EXPECT_FALSE(listener.downloadErrors.empty());
}

TEST_F(BundleManagerTest, SaveDataLookupsAnswerFromTheVersionSavesWithoutCatalogs) {
  Connect();
  bool prepared = false;
  bundles().Prepare([&] { prepared = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return prepared; }));
  bool done = false;
  // Downloads the files of the initial group. The catalogs must be there first, which is why the
  // test waits for Prepare.
  bundles().initial().DownloadInitialBundle(DownloadEventHandler(), [&] { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  Loaded story = Load("partial/story/1");
  ASSERT_TRUE(story.data);
  auto& facade = DownloadAssetManager::instance();
  // Despite its name, this answers whether something is left to download: false here, where the
  // variant in use is complete, and true at the end of the test, when a file is gone.
  EXPECT_FALSE(facade.IsExistInitialDownloadAsset());
  const std::string common = Bundle("initial", "initial/page/common").hash;
  // Looks the group up on each call, so it follows the rebuild below. Its list covers every saved
  // row without a file, including variants not in use, so it can name a file while the check above
  // says nothing is left.
  auto missing = [] { return bundles().initial().CreateNeededDownloadBundleListFromLocalSave(); };
  // Only the voice variant not in use is saved without its file.
  EXPECT_EQ(missing(), std::vector<std::string>{Bundle("initial", "initial/audio/voice/title.kr").hash});

  // New groups that have read no catalog answer from the saves alone.
  facade.Initialize();
  // Shows that the new groups have no catalog rows: the lookups that need one find nothing, while
  // those that read the saves still answer.
  EXPECT_EQ(facade.FindDownloadAssetInfo("partial/story/1"), nullptr);
  EXPECT_FALSE(facade.IsExistInStorage("partial/story/1"));
  EXPECT_TRUE(facade.IsExistInStorageFindFromSaveData("partial/story/1"));
  EXPECT_EQ(facade.FetchHashFromSaveData("partial/story/1"), Bundle("partial", "partial/story/1").hash);
  EXPECT_EQ(facade.FetchHashFromSaveData("initial/page/common"), common);
  EXPECT_EQ(facade.FetchHashFromSaveData("partial/none"), "");
  EXPECT_FALSE(facade.IsExistInStorageFindFromSaveData("partial/none"));
  EXPECT_FALSE(facade.IsExistInitialDownloadAsset()) << "the initial group is not prepared";
  EXPECT_EQ(facade.GetStoragePath("initial/page/common"), "") << "the path needs a catalog row";

  // A file gone from the cache: the save still names its hash, but the
  // bundle no longer counts as stored and the initial group misses a file.
  facade.DestoryCache("initial/page/common");
  EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache(common));
  EXPECT_FALSE(facade.IsExistInStorageFindFromSaveData("initial/page/common"));
  EXPECT_EQ(facade.FetchHashFromSaveData("initial/page/common"), common);
  EXPECT_TRUE(facade.IsExistInitialDownloadAssetFromLocal());
  // The kr voice file from before and now the common bundle.
  EXPECT_EQ(missing().size(), 2u);

  for (auto* group : bundles().controllers()) {
    group->SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
  }
  // Cleared before the second Prepare; left true, it would end the wait at once, before the
  // catalogs are read.
  prepared = false;
  facade.Prepare([&] { prepared = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return prepared; }));
  // The group is prepared again and the common bundle's file is still gone, so there is something
  // to download.
  EXPECT_TRUE(facade.IsExistInitialDownloadAsset());
  EXPECT_EQ(facade.GetStoragePath("initial/page/common"),
            DownloadAssetFileUtil::PrependDownloadAssetStoragePath("initial/page/common", common));
}

}  // namespace
}  // namespace Velmo::AssetsTests
