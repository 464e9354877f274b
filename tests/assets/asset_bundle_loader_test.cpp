// Loading bundles from the cache: the head scramble with the configured key
// and length, raw files read as they are, the loaded-bundle table and its
// releases, and files that are missing, cut or not bundles, which fail with
// their codes and leave the cache as it was.
#include <gtest/gtest.h>

#include "assets/cache/download_asset_file_util.h"
#include "assets/loader/asset_bundle_loader.h"
#include "assets/loader/asset_loader.h"
#include "engine/io/app_folders.h"
#include "engine/io/asset_bundle_writer.h"
#include "engine/io/file_system.h"
#include "framework/config/game_config.h"
#include "framework/util/crypto_util.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::AssetsTests {
namespace {

using namespace Networking::DownloadAsset;
using Networking::AssetBundle::AssetBundleLoader;

// Writes bundle and raw files into a cache under a temp folder and loads them by name through
// AssetBundleLoader. SetUp installs a catalog that maps names to hashes; Put() stores bytes under
// a hash, and Load() goes from name to row to cached file. A loaded container stays in the
// loader's table, where later loads find it, until a release or a renewed download drops it. The
// scramble uses the static game config, so the config must be set before Scrambled() or a load
// runs.
std::vector<uint8_t> BundleBytes(const std::string& text) {
  Engine::AssetBundleWriter writer;
  // Added first, so this is the asset that a load without a name gives back.
  writer.AddText("first.txt", text);
  writer.AddBytes("second.bytes", std::vector<uint8_t>(400, 7));
  return *writer.Build();
}

// Works on a copy, so the caller's bytes stay plain. The same Xor also undoes the scramble, so the
// loader and this helper must use the same key and length.
std::vector<uint8_t> Scrambled(std::vector<uint8_t> bytes) {
  Util::CryptoUtil::Xor(bytes, Game::GameConfig::XorKey(), Game::GameConfig::XorLengthMax());
  return bytes;
}

DTOAssetBundle Row(std::string name, std::string hash, std::string type = "assetBundle") {
  DTOAssetBundle row;
  row.name = std::move(name);
  row.hash = std::move(hash);
  row.bundleType = std::move(type);
  return row;
}

class AssetBundleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The roots come first because Put() and the loader work out cache paths from them.
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
    Game::GameConfigValues config;
    config.XorKey = 0x1234;  // a key whose low byte is not the default's
    Game::GameConfig::Set(config);
    auto container = std::make_shared<DTOAssetBundleContainer>();
    // ASSERT leaves SetUp on failure, so the loader is not given a catalog that did not
    // initialise. The name initial/none is left out on purpose, for the test of an unknown name.
    ASSERT_TRUE(container->Initialize(std::vector<DTOAssetBundle>{Row("initial/a", "ha"), Row("initial/b", "hb"),
                                                                  Row("raw/movie/opening", "hr", "raw")}));
    loader.UpdateContainer(std::make_shared<ContainerBundleCatalog>(container));
  }
  void TearDown() override {
    Game::GameConfig::Reset();
    Engine::AppFolders::Reset();
  }
  static void Put(const std::string& hash, const std::vector<uint8_t>& bytes) {
    // The file's place depends on the hash alone, not on the bundle's name. The folders are made
    // first because they may not exist yet. A failed ASSERT ends just this helper, not the test
    // that called it.
    const std::string path = DownloadAssetFileUtil::PrependDownloadAssetCachePath(hash);
    ASSERT_TRUE(Engine::FileSystem::CreateDirectories(Engine::FileSystem::ParentOf(path)));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, bytes));
  }

  Testing::TempFolder dir;
  AssetBundleLoader loader;
};

TEST(ScrambleTest, TheMaskAndLengthFollowTheFile) {
  const int32_t key = 0x1234;  // low byte 0x34
  struct Case {
    size_t length;
    size_t changed;
    uint8_t mask;
  };
  // The mask is the low byte of key plus length: for 50 bytes 0x34 + 50, and 357 bytes give the
  // same mask as 101, since 256 falls away. At most the first 100 bytes change.
  const Case cases[] = {
      {0, 0, 0},
      {50, 50, static_cast<uint8_t>(0x34 + 50)},
      {100, 100, static_cast<uint8_t>(0x34 + 100)},
      {101, 100, static_cast<uint8_t>(0x34 + 101)},
      {101 + 256, 100, static_cast<uint8_t>(0x34 + 101)},
      {0xCC, 100, 0x34},  // 0x34 + 0xCC = 0x100: the low byte is zero, the key's own is used
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // The bytes start at zero, and zero XOR mask is the mask, so the result shows directly which
    // bytes were touched and with what.
    std::vector<uint8_t> bytes(c.length, 0);
    Util::CryptoUtil::Xor(bytes, key, 100);
    for (size_t i = 0; i < c.length; ++i) ASSERT_EQ(bytes[i], i < c.changed ? c.mask : 0) << "byte " << i;
    // The mask comes from key and length, not from the content, so a second pass finds the same
    // mask and restores the bytes.
    Util::CryptoUtil::Xor(bytes, key, 100);
    EXPECT_EQ(bytes, std::vector<uint8_t>(c.length, 0)) << "the same step undoes it";
  }
}

TEST_F(AssetBundleLoaderTest, AScrambledBundleLoadsAndTheCacheFileStaysScrambled) {
  const std::vector<uint8_t> stored = Scrambled(BundleBytes("hello"));
  Put("ha", stored);
  // Starts as Unknown so that None afterwards proves that a successful load sets the code.
  ErrorType error = ErrorType::Unknown;
  auto container = loader.Load("initial/a", error);
  ASSERT_TRUE(container);
  EXPECT_EQ(error, ErrorType::None);
  auto bundleContainer = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(container);
  ASSERT_TRUE(bundleContainer);
  AssetBundleAssetLoader assets("initial/a", bundleContainer);
  // No asset name is given, so the first one is meant. The static cast is right because the text
  // type was asked for.
  auto first = std::static_pointer_cast<Engine::TextAsset>(assets.LoadAsset(Engine::AssetType::Text));
  ASSERT_TRUE(first) << "the first name of the bundle";
  EXPECT_EQ(first->text(), "hello");
  // The load must undo the scramble on its own copy; writing it back would make the next load from
  // disk scramble a plain head.
  EXPECT_EQ(*Engine::FileSystem::ReadAll(DownloadAssetFileUtil::PrependDownloadAssetCachePath("ha")), stored);

  // A second load gives the same container; a deleted file does not matter then.
  ASSERT_TRUE(Engine::FileSystem::DeleteFile(DownloadAssetFileUtil::PrependDownloadAssetCachePath("ha")));
  EXPECT_EQ(loader.Load("initial/a", error), container);
  EXPECT_EQ(error, ErrorType::None);
}

TEST_F(AssetBundleLoaderTest, RawFilesComeBackUnchanged) {
  std::vector<uint8_t> raw(300);
  // The values wrap after 255, so byte 256 is 0 again. Neighbouring bytes differ, so a changed or
  // shifted head would show.
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(i);
  Put("hr", raw);
  ErrorType error = ErrorType::Unknown;
  auto container = std::dynamic_pointer_cast<LoadedRawBundleContainer>(loader.Load("raw/movie/opening", error));
  ASSERT_TRUE(container);
  EXPECT_FALSE(container->isAutoRelease());
  // The holder takes either kind of loader and gives it back through the accessor of that kind;
  // the other accessor is empty.
  LoadBundleData data(std::make_shared<RawBundleAssetLoader>("raw/movie/opening", container));
  ASSERT_TRUE(data.rawDataLoader());
  EXPECT_FALSE(data.assetBundleLoader());
  EXPECT_EQ(data.rawDataLoader()->bytes(), raw) << "the first 100 bytes too";
  EXPECT_EQ(data.loader()->type(), BundleType::raw);
}

TEST_F(AssetBundleLoaderTest, BrokenFilesFailWithTheirCodeAndStayInTheCache) {
  const std::vector<uint8_t> good = Scrambled(BundleBytes("hello"));
  struct Case {
    const char* label;
    bool present;
    std::vector<uint8_t> bytes;
    ErrorType error;
  };
  // The missing case must come first: the later ones write the same cache file and do not delete
  // it. A plain bundle fails because the load applies the XOR regardless, which scrambles its
  // head.
  const Case cases[] = {
      {"missing", false, {}, ErrorType::NotExistsBundleInCache},
      {"empty", true, {}, ErrorType::LoadFailedBundle},
      {"garbage", true, Testing::Bytes("this is not a bundle at all"), ErrorType::LoadFailedBundle},
      {"truncated", true, std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
       ErrorType::LoadFailedBundle},
      {"not scrambled", true, BundleBytes("hello"), ErrorType::LoadFailedBundle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.present) Put("hb", c.bytes);
    // Starts as None, so the expected code can come only from the load.
    ErrorType error = ErrorType::None;
    EXPECT_EQ(loader.Load("initial/b", error), nullptr);
    EXPECT_EQ(error, c.error);
    EXPECT_FALSE(loader.IsLoadedBundle("initial/b")) << "a failed load registers nothing";
    if (c.present) {
      // A failed load neither deletes nor rewrites the cached file.
      EXPECT_EQ(*Engine::FileSystem::ReadAll(DownloadAssetFileUtil::PrependDownloadAssetCachePath("hb")), c.bytes);
    }
  }
  ErrorType error = ErrorType::None;
  // This name is not in the catalog, which has a code of its own, apart from a known bundle whose
  // file is absent.
  EXPECT_EQ(loader.Load("initial/none", error), nullptr);
  EXPECT_EQ(error, ErrorType::NotFindBundle);
}

TEST_F(AssetBundleLoaderTest, AutomaticReleaseKeepsOnlyTheMarkedBundles) {
  Put("ha", Scrambled(BundleBytes("a")));
  Put("hb", Scrambled(BundleBytes("b")));
  // Raw files are not parsed, so three bytes are enough for a successful load.
  Put("hr", {1, 2, 3});
  ErrorType error = ErrorType::None;
  auto a = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(loader.Load("initial/a", error));
  auto b = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(loader.Load("initial/b", error));
  ASSERT_TRUE(a && b && loader.Load("raw/movie/opening", error));
  AssetBundleAssetLoader kept("initial/a", a);
  // The mark is set through the asset loader but lands on the container, which the loader's table
  // shares.
  kept.DontAutoRelease();
  auto taken = std::static_pointer_cast<Engine::TextAsset>(
      AssetBundleAssetLoader("initial/b", b).LoadAsset(Engine::AssetType::Text, "first.txt"));

  // The test still holds a pointer to b, yet b leaves the table: release goes by the mark, not by
  // who still uses the container.
  loader.AutoRelease(false);
  EXPECT_TRUE(loader.IsLoadedBundle("initial/a"));
  EXPECT_FALSE(loader.IsLoadedBundle("initial/b"));
  EXPECT_TRUE(loader.IsLoadedBundle("raw/movie/opening")) << "raw bundles start kept";
  EXPECT_EQ(taken->text(), "b") << "without force the assets taken stay";

  auto again = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(loader.Load("initial/b", error));
  ASSERT_TRUE(again);
  // The old container is still held, so its address cannot be reused and differing pointers do
  // prove a new load.
  EXPECT_NE(again, b);
  auto forced = std::static_pointer_cast<Engine::TextAsset>(
      AssetBundleAssetLoader("initial/b", again).LoadAsset(Engine::AssetType::Text, "first.txt"));
  loader.DestroyBundle("initial/b", true);
  EXPECT_TRUE(forced->isUnloaded()) << "with force they go too";
  // Destroying a name that is not loaded must pass without effect.
  loader.DestroyBundle("initial/none", true);

  // Unlike the automatic release, this ignores the marks: initial/a and the raw bundle go as well.
  loader.DestroyBundleAll(false);
  EXPECT_TRUE(loader.loadedBundles().empty());
}

TEST_F(AssetBundleLoaderTest, ARenewedBundleIsDroppedSoTheNextLoadReadsTheNewFile) {
  Put("ha", Scrambled(BundleBytes("old")));
  ErrorType error = ErrorType::None;
  auto old = loader.Load("initial/a", error);
  loader.DownloadBundlePostProcess(DownloadBundleInfo("initial/a", "ha", "assetBundle"), false);
  EXPECT_EQ(loader.FindLoadedBundle("initial/a"), old) << "a bundle that was current keeps its copy";
  Put("ha", Scrambled(BundleBytes("new")));
  // Name and hash are the same as in the call above, so the last argument alone decides: true
  // means that the file was renewed and the loaded copy must go.
  loader.DownloadBundlePostProcess(DownloadBundleInfo("initial/a", "ha", "assetBundle"), true);
  EXPECT_FALSE(loader.IsLoadedBundle("initial/a"));
  auto renewed = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(loader.Load("initial/a", error));
  ASSERT_TRUE(renewed);
  EXPECT_EQ(AssetBundleAssetLoader("initial/a", renewed).LoadAsset<Engine::TextAsset>("first.txt")->text(), "new");
}

TEST(LoadBundleDataTest, GivesTheLoaderOfItsKindOnly) {
  // A loader built without a bundle is still handed out as its kind; its queries give null and
  // false.
  LoadBundleData data(std::make_shared<AssetBundleAssetLoader>());
  EXPECT_TRUE(data.assetBundleLoader());
  EXPECT_FALSE(data.rawDataLoader());
  EXPECT_EQ(data.assetBundleLoader()->LoadAsset(Engine::AssetType::Text), nullptr) << "no bundle, no asset";
  EXPECT_FALSE(data.assetBundleLoader()->Contains("x"));
}

}  // namespace
}  // namespace Velmo::AssetsTests
