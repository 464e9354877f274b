// The fixture builder's tree served by the local asset store, fetched and
// read the way the client does: the settings file and the group catalog by
// the queue, bundles streamed into the cache, the manifest and the master
// package loaded through the group loader. Also the store's own path rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/cache/catalog_list_reader.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/download/bundle_validation.h"
#include "assets/download/download_manager.h"
#include "assets/loader/asset_bundle_loader.h"
#include "assets/loader/asset_loader.h"
#include "assets/variant_bundle_resolver.h"
#include "engine/io/file_system.h"
#include "framework/util/crypto_util.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::AssetsTests {
namespace {

using namespace Networking::DownloadAsset;
using Game::DownloadManager;
using Networking::AssetBundle::AssetBundleLoader;
using Networking::AssetBundle::AssetBundleUtil;
using Networking::AssetBundle::CatalogReadResult;
using Networking::Download::BundleDownloadRequest;
using Networking::Download::DownloadRequest;

// Each test starts with the sample tree written and served, so store and written are set before a
// test body runs. Both helpers go through the DownloadManager queue and step frames until a
// callback reports an outcome, so a test reads as straight-line code although the transfers are
// asynchronous.
class AssetStoreTest : public AssetsTest {
 protected:
  // The base runs first: it resets GameConfig, from which SampleStore takes the XOR key, and
  // creates the harness that the helpers step. A failed assertion in ServeStore leaves only that
  // method, but gtest then skips the test body.
  void SetUp() override {
    AssetsTest::SetUp();
    ServeStore(SampleStore());
  }

  // Fetches a file of the store into memory through the queue.
  std::optional<std::vector<uint8_t>> Fetch(const std::string& path) {
    // Stays empty when the request fails. An empty file that was served gives a set optional with
    // zero bytes, so callers can tell the two apart.
    std::optional<std::vector<uint8_t>> body;
    bool done = false;
    DownloadManager::instance().RegisterRequest(
        store->UrlOf(path),
        [&](DownloadRequest& request) {
          body = request.data;
          done = true;
        },
        [&](DownloadRequest&) { done = true; });
    // EXPECT and not ASSERT, because ASSERT returns without a value and compiles only in void
    // functions. The caller asserts on the returned optional instead.
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return body;
  }

  // Streams a catalog row's file into the cache through the queue, checked
  // against the row's validation hash as the bundle downloader does when
  // `validate` holds.
  bool DownloadToCache(const DTODownloadAsset& row, bool validate = false) {
    bool ok = false;
    bool done = false;
    // The address is the group's folder without a file name; the row travels with the request and
    // carries the hash. The group is fixed to initial, so a row of another group cannot be fetched
    // through this helper.
    auto request = std::make_shared<BundleDownloadRequest>(
        store->UrlOf(written.GroupPath("Android", "initial")),
        DownloadAssetFileUtil::PrependDownloadAssetCachePath(row.hash), row,
        [&](DownloadRequest&) { ok = done = true; }, [&](DownloadRequest&) { done = true; });
    // Attached before the request is registered, so the check is in place when the first bytes
    // arrive. Each call makes a new validation object, so no hash state carries over from an
    // earlier download.
    if (validate) request->check = std::make_shared<BundleValidation>(row.identify(), row.validationHash);
    DownloadManager::instance().RegisterRequest(request);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return ok;
  }
};

// Each stage feeds the next: the catalog gives the rows, the rows bring the root and master files
// into the cache, the loader opens those files, and the manifest inside root drives the variant
// resolver. Moving the loader part above the download loop would leave it without files to open.
TEST_F(AssetStoreTest, TheClientReadsWhatTheBuilderWrote) {
  auto settings = Fetch("settings/1.0.0.json");
  ASSERT_TRUE(settings);
  // A text search, not a parse: it needs the exact spelling used in SampleStore, so a space after
  // the colon there would break it. It also shows that the settings file is served as plain text,
  // unlike the bundles.
  EXPECT_NE(std::string(settings->begin(), settings->end()).find("\"isCrypto\":1"), std::string::npos);

  const std::string listName = AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial");
  auto catalogBytes = Fetch(written.CatalogPath("Android", "initial"));
  ASSERT_TRUE(catalogBytes);
  CatalogReadResult catalog = Networking::AssetBundle::ReadCatalogList(*catalogBytes, listName);
  ASSERT_TRUE(catalog.ok()) << catalog.error;
  // Rows are keyed by full name, in which a variant follows a dot: the bundle
  // initial/audio/voice/title with variant kr is found as initial/audio/voice/title.kr.
  const DTOAssetBundle* root = catalog.container->Item("root");
  const DTOAssetBundle* master = catalog.container->Item("initial/master");
  const DTOAssetBundle* voice = catalog.container->Item("initial/audio/voice/title.kr");
  ASSERT_TRUE(root && master && voice);
  EXPECT_EQ(master->bundleType, "master");
  EXPECT_EQ(voice->variant, "kr");

  // Only these two are downloaded because only they are opened below; the voice row is checked in
  // the catalog alone.
  for (const DTOAssetBundle* row : {root, master}) {
    ASSERT_TRUE(DownloadToCache(*row)) << row->name;
    // What the next stage checks: the validation text of name and file.
    auto file = DownloadAssetFileUtil::LoadByteInCache(row->hash);
    ASSERT_TRUE(file);
    // The hash covers the bundle name followed directly by the file's bytes, in that order. The
    // same bytes under another name therefore have another validation hash, and hashing the file
    // alone would not match the row.
    std::vector<uint8_t> validated(row->name.begin(), row->name.end());
    validated.insert(validated.end(), file.value.begin(), file.value.end());
    EXPECT_EQ(Util::CryptoUtil::Sha256(validated), row->validationHash);
  }

  // Loading is synchronous from here on: no frame is stepped between a Load call and the use of
  // its result.
  AssetBundleLoader loader;
  loader.UpdateContainer(std::make_shared<ContainerBundleCatalog>(catalog.container));
  ErrorType error = ErrorType::None;
  // The cast gives null both when Load fails and when it returns another kind of container, so the
  // error code is printed to tell the two apart.
  auto rootBundle = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(loader.Load("root", error));
  ASSERT_TRUE(rootBundle) << static_cast<int>(error);
  auto manifest =
      AssetBundleAssetLoader("root", rootBundle).LoadAsset<Engine::AssetBundleManifest>("assetbundlemanifest");
  ASSERT_TRUE(manifest);
  // SampleStore gives the index page one dependency, and that bundle has none of its own, so the
  // list has a single entry.
  EXPECT_EQ(manifest->GetAllDependencies("initial/page/mypage/index"),
            (std::vector<std::string>{"initial/page/common"}));
  Networking::AssetBundle::VariantBundleResolver variants;
  variants.Initialize(*manifest);
  EXPECT_EQ(variants.RecreateBundleNameWithVariant("initial/audio/voice/title", "kr"), "initial/audio/voice/title.kr");

  auto masterBundle = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(loader.Load("initial/master", error));
  ASSERT_TRUE(masterBundle);
  auto card = AssetBundleAssetLoader("initial/master", masterBundle)
                  .LoadAsset<Engine::TextAsset>("Assets/AssetBundle/initial/master/card.csv");
  ASSERT_TRUE(card);
  // The exact text of the card table in SampleStore: scrambling, download, caching and unpacking
  // must give back each byte, line breaks included.
  EXPECT_EQ(card->text(), "id,name\n1,Mio\n2,Rin\n");
}

TEST_F(AssetStoreTest, TheManifestFlattensDependenciesAcrossGroups) {
  auto catalogBytes = Fetch(written.CatalogPath("Android", "partial"));
  ASSERT_TRUE(catalogBytes);
  CatalogReadResult catalog = Networking::AssetBundle::ReadCatalogList(
      *catalogBytes, AssetBundleUtil::CreateAssetBundleCatalogFileHash("partial"));
  ASSERT_TRUE(catalog.ok()) << catalog.error;
  // The manifest bundle is an ordinary row named root, and its file in the group's folder is named
  // by the row's hash. It is fetched into memory here, so this test does not touch the bundle
  // cache.
  auto rootFile = Fetch(written.GroupPath("Android", "partial") + "/" + catalog.container->Item("root")->hash);
  ASSERT_TRUE(rootFile);
  ErrorType error = ErrorType::None;
  // The bytes are moved into the loader, so rootFile must not be read after this line.
  auto bundle = AssetBundleLoader::LoadScrambledBundle(std::move(*rootFile), error);
  ASSERT_TRUE(bundle);
  auto manifest = bundle->template LoadAsset<Engine::AssetBundleManifest>("assetbundlemanifest");
  ASSERT_TRUE(manifest);
  // The story bundle names only the index page as its dependency; the common bundle comes in
  // through that page. Both belong to the other group, and the direct dependency is listed before
  // the indirect one.
  EXPECT_EQ(manifest->GetAllDependencies("partial/story/1"),
            (std::vector<std::string>{"initial/page/mypage/index", "initial/page/common"}));
}

TEST_F(AssetStoreTest, PathsOutsideTheTreeAreNotServed) {
  // The HTTP client folds "." and ".." segments itself, so the rule is
  // checked directly as well as over the wire.
  for (const char* path : {"settings//1.0.0.json", "settings/missing.json", "settings/%2e%2e/x"}) {
    SCOPED_TRACE(path);
    // A refusal arrives through the failure callback, which leaves the optional empty.
    EXPECT_FALSE(Fetch(path));
  }
  // One accepted path, so that a rule refusing everything would fail the test too.
  EXPECT_TRUE(Server::IsServablePath("resources/1/Android/initial/abc"));
  // One path for each refused form: empty, leading slash, trailing slash, empty segment, parent
  // segment at the start and in the middle, current-folder segment, percent-encoded dots, and a
  // backslash.
  for (const char* path : {"", "/x", "x/", "a//b", "../x", "a/../b", "a/./b", "a/%2e%2e/b", "a\\b"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Server::IsServablePath(path));
  }
}

TEST_F(AssetStoreTest, ACorruptedByteReachesTheClient) {
  const Tools::WrittenBundle& row = Bundle("initial", "initial/page/common");
  store->CorruptByte(row.relativePath, 10);
  auto body = Fetch(row.relativePath);
  ASSERT_TRUE(body);
  // The corruption is applied while serving, not on disk, so the written file is still the good
  // reference to compare with.
  auto original = Engine::FileSystem::ReadAll(written.root + "/" + row.relativePath);
  ASSERT_EQ(body->size(), original->size());
  EXPECT_NE(*body, *original);
  // The store flips all bits of the byte, so the result differs whatever the value was: 0x0f
  // becomes 0xf0. The cast is needed because the operator works on int, where the complement of
  // 0x0f is -16 and not 240.
  EXPECT_EQ((*body)[10], static_cast<uint8_t>(~(*original)[10]));
  EXPECT_EQ(store->Log().EntriesFor(row.relativePath).back().fault, "corrupt-byte");
}

TEST_F(AssetStoreTest, ACorruptedStreamedBundleIsRefusedAndTheCachedGoodFileStays) {
  auto catalogBytes = Fetch(written.CatalogPath("Android", "initial"));
  ASSERT_TRUE(catalogBytes);
  CatalogReadResult catalog = Networking::AssetBundle::ReadCatalogList(
      *catalogBytes, AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial"));
  ASSERT_TRUE(catalog.ok()) << catalog.error;
  const DTOAssetBundle* master = catalog.container->Item("initial/master");
  ASSERT_TRUE(master);
  // The good file has to be in the cache first; the second download of the same row then aims at a
  // cache path that is already taken.
  ASSERT_TRUE(DownloadToCache(*master, true));
  auto good = DownloadAssetFileUtil::LoadByteInCache(master->hash);
  ASSERT_TRUE(good);

  // Past the end: the store changes the last byte, the last piece it reads.
  store->CorruptByte(written.GroupPath("Android", "initial") + "/" + master->hash, std::uint64_t{1} << 40);
  EXPECT_FALSE(DownloadToCache(*master, true));
  auto kept = DownloadAssetFileUtil::LoadByteInCache(master->hash);
  ASSERT_TRUE(kept);
  // The refused stream must not have touched the cached file, so new bytes may reach the cache
  // path only after the check has passed. The file under the incoming path must be gone as well.
  EXPECT_EQ(kept.value, good.value);
  EXPECT_FALSE(Engine::FileSystem::FileExists(DownloadAssetFileUtil::PrependDownloadAssetIncomingPath(master->hash)));
}

}  // namespace
}  // namespace Velmo::AssetsTests

namespace Velmo::AssetsTests {
namespace {

// The builder's sources folder: store.json with the files it names.
TEST(AssetStoreSourcesTest, ASourcesFolderBecomesAStoreTree) {
  Testing::TempFolder dir;
  std::filesystem::create_directories(dir / "src/master/gacha");
  Testing::WriteText(dir / "src/master/card.csv", "id\n1\n");
  Testing::WriteText(dir / "src/master/gacha/odds.csv", "id\n2\n");
  Testing::WriteText(dir / "src/title.txt", "welcome");
  Testing::WriteText(dir / "src/opening.bin", "movie bytes");
  Testing::WriteText(dir / "src/settings.json", R"({"isCrypto":1})");
  Testing::WriteText(dir / "src/store.json", R"({
    "resourceVersion": "7", "platforms": ["Android", "iOS"], "xorKey": 90,
    "settings": [{"appVersion": "1.0.0", "file": "settings.json"}],
    "groups": [{"name": "initial", "bundles": [
      {"name": "initial/master", "type": "master", "csvFolder": "master"},
      {"name": "initial/page/title", "variant": "jp", "dependencies": ["initial/master"],
       "assets": [{"name": "title", "file": "title.txt"}]},
      {"name": "raw/movie/opening", "type": "raw", "file": "opening.bin"}]}]})");

  Tools::AssetStoreFixture fixture;
  std::string error;
  ASSERT_TRUE(Tools::ReadAssetStoreSources(dir / "src", fixture, error)) << error;
  ASSERT_EQ(fixture.groups.size(), 1u);
  // Index 1 is the nested table, after card.csv. The path below csvFolder is kept in the asset
  // name, so tables with equal names in different subfolders stay apart.
  EXPECT_EQ(fixture.groups[0].bundles[0].assets[1].name, "Assets/AssetBundle/initial/master/gacha/odds.csv");
  Tools::WrittenAssetStore written;
  ASSERT_TRUE(Tools::WriteAssetStore(fixture, dir / "out", written, error)) << error;
  EXPECT_TRUE(std::filesystem::exists(dir / "out/settings/1.0.0.json"));
  for (const char* platform : {"Android", "iOS"}) {
    SCOPED_TRACE(platform);
    // The source names the bundle initial/page/title with variant jp; it is looked up by the
    // joined full name.
    ASSERT_TRUE(written.Find("initial", "initial/page/title.jp", platform));
    // No bundle called root stands in store.json: the writer adds it to the group for each
    // platform.
    ASSERT_TRUE(written.Find("initial", "root", platform));
    const Tools::WrittenBundle* raw = written.Find("initial", "raw/movie/opening", platform);
    ASSERT_TRUE(raw);
    EXPECT_EQ(Testing::ReadText(written.root + "/" + raw->relativePath), "movie bytes") << "raw files stay plain";
    auto catalog = Engine::FileSystem::ReadAll(written.root + "/" + written.CatalogPath(platform, "initial"));
    ASSERT_TRUE(catalog);
    CatalogReadResult read = Networking::AssetBundle::ReadCatalogList(
        *catalog, AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial"));
    ASSERT_TRUE(read.ok()) << read.error;
    // The three bundles of store.json plus the added root.
    EXPECT_EQ(read.container->datas().Keys(),
              (std::vector<std::string>{"initial/master", "initial/page/title.jp", "raw/movie/opening", "root"}));
  }
  // The resource version, platforms and settings are left out here, as they are in the sprite test
  // below, which reads successfully. What makes this read fail is the file that does not exist.
  Testing::WriteText(dir / "src/store.json", R"({"groups": [{"name": "initial", "bundles": [
      {"name": "a", "assets": [{"name": "x", "file": "missing.txt"}]}]}]})");
  EXPECT_FALSE(Tools::ReadAssetStoreSources(dir / "src", fixture, error));
}

// A sprite source is a PNG file; its pixel size comes from the picture's
// header, and a file that is not a PNG is refused with its name.
TEST(AssetStoreSourcesTest, ASpriteSourceTakesItsSizeFromThePicture) {
  Testing::TempFolder dir;
  std::filesystem::create_directories(dir / "src");
  // Signature, the IHDR chunk (64 x 32, 8-bit RGBA) and its CRC field.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20\x08\x06\0\0\0\0\0\0\0", 33);
  // The picture is 33 bytes: signature 8, chunk length 4, chunk type 4, header data 13, CRC 4. The
  // length is passed explicitly because the string would otherwise end at its first zero byte,
  // right after the signature. The CRC field is all zeros and the read is still expected to
  // succeed.
  Testing::WriteText(dir / "src/301.png", png);
  Testing::WriteText(dir / "src/store.json", R"({"groups": [{"name": "initial", "bundles": [
      {"name": "initial/textures/page/zemra/item/universal/301",
       "assets": [{"name": "301", "type": "sprite", "file": "301.png"}]}]}]})");
  Tools::AssetStoreFixture fixture;
  std::string error;
  ASSERT_TRUE(Tools::ReadAssetStoreSources(dir / "src", fixture, error)) << error;
  const Tools::FixtureAsset& asset = fixture.groups[0].bundles[0].assets[0];
  EXPECT_EQ(asset.type, Engine::AssetType::Sprite);
  // The size 64 x 32 comes from the header bytes 0x40 and 0x20, as store.json states none. The
  // asset keeps the whole PNG file behind the size, not decoded pixels.
  EXPECT_EQ(asset.bytes, Engine::SpriteAsset::Encode(64, 32, std::vector<uint8_t>(png.begin(), png.end())));

  Testing::WriteText(dir / "src/301.png", "not a picture at all, surely");
  EXPECT_FALSE(Tools::ReadAssetStoreSources(dir / "src", fixture, error));
  EXPECT_NE(error.find("301.png: not a PNG picture"), std::string::npos) << error;
}

}  // namespace
}  // namespace Velmo::AssetsTests
