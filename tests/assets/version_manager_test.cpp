// The catalog rows, the version saves and the cache files: the save's JSON
// round trip, the needs-download matrix, superseded files deleted, names
// that would leave the cache refused, and the catalog file read back.
#include <gtest/gtest.h>

#include "assets/cache/cache_file_name.h"
#include "assets/cache/catalog_list_reader.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/cache/download_asset_version_manager.h"
#include "engine/io/app_folders.h"
#include "engine/io/asset_bundle_writer.h"
#include "engine/io/file_system.h"
#include "engine/json/record_mapper.h"
#include "framework/util/crypto_util.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::AssetsTests {
namespace {

using namespace Networking::DownloadAsset;
using Networking::AssetBundle::AssetBundleUtil;
using Networking::AssetBundle::CatalogReadResult;

// Fills in a valid type and size, so that a test changes only the field it is about.
DTOAssetBundle Row(std::string name, std::string hash) {
  DTOAssetBundle row;
  row.name = std::move(name);
  row.hash = std::move(hash);
  row.bundleType = "assetBundle";
  row.size = 10;
  return row;
}

// The check is EXPECT_TRUE because the ASSERT macros return without a value, which a function that
// returns the container cannot do.
std::shared_ptr<DTOAssetBundleContainer> Catalog(std::vector<DTOAssetBundle> rows) {
  auto container = std::make_shared<DTOAssetBundleContainer>();
  EXPECT_TRUE(container->Initialize(std::move(rows)));
  return container;
}

// The app folders are process-wide, so each test points them at its own temporary folder and
// TearDown resets them. The folder is a member and therefore outlives TearDown.
class VersionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path())); }
  void TearDown() override { Engine::AppFolders::Reset(); }

  // Cache files are named by their hash, and the tests rely on the name alone: the text "file" is
  // not what "a1" or "present" would be the hash of. A failed ASSERT here leaves only this helper,
  // and the calling test goes on.
  static void PutInCache(const std::string& hash, std::string_view text = "file") {
    const std::string path = DownloadAssetFileUtil::PrependDownloadAssetCachePath(hash);
    ASSERT_TRUE(Engine::FileSystem::CreateDirectories(Engine::FileSystem::ParentOf(path)));
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(path, Testing::Bytes(text)));
  }
  // The save's file name is the SHA-256 of its key. It has to match what
  // InitialDownloadAssetVersionManager uses, or the tests below would write and read a file the
  // manager never opens.
  static std::string SavePath() {
    return Engine::AppFolders::persistentDataPath() + "/" + Util::CryptoUtil::Sha256("InitialAssetBundleSaveData");
  }

  Testing::TempFolder dir;
};

TEST_F(VersionManagerTest, TheSaveIsPlainJsonAndReadsBack) {
  {
    // The inner block ends this manager before the file is read, so the text checked is what it
    // had written by the end of its life.
    InitialDownloadAssetVersionManager manager;
    manager.UpdateCatalogData("12", "catalogfile");
    manager.UpdateBundleVersion(Row("initial/a", "h1"));
    manager.UpdateBundleVersion(Row("initial/b", "h2"));
  }
  const std::string json = Testing::ReadText(SavePath());
  // Comparing the whole text pins the field names, their spelling and their order. The dictionary
  // is stored as two parallel lists matched by position: "initial/b" is second in _keys, so its
  // entry is the second of _values, with hash "h2".
  EXPECT_EQ(
      json,
      R"({"resourceVersion":"12","versions":{"_keys":["initial/a","initial/b"],)"
      R"("_values":[{"isNeedownload":0,"hash":"h1"},{"isNeedownload":0,"hash":"h2"}]},"csvFileName":"catalogfile"})");
  // A second manager has only the disk to learn from. For an unknown name the hash look-up gives
  // an empty string and the entry look-up gives null, so callers of the latter must check.
  InitialDownloadAssetVersionManager reread;
  EXPECT_EQ(reread.resourceVersion(), "12");
  EXPECT_EQ(reread.data().csvFileName, "catalogfile");
  EXPECT_EQ(reread.FetchHashFromSaveData("initial/b"), "h2");
  EXPECT_EQ(reread.FetchHashFromSaveData("initial/none"), "");
  EXPECT_FALSE(reread.FindFileSaveData("initial/none"));
}

TEST_F(VersionManagerTest, ListsOfDifferentLengthsLoadTheShorterNumberOfPairs) {
  // The pairs loaded are the smaller of the two counts: three keys with one value give min(3, 1) =
  // 1, and one key with two values gives min(1, 2) = 1. Both leave "a" with "x"; the surplus keys
  // or values are ignored and are no parse error.
  for (const char* json : {R"({"versions":{"_keys":["a","b","c"],"_values":[{"isNeedownload":0,"hash":"x"}]}})",
                           R"({"versions":{"_keys":["a"],"_values":[{"isNeedownload":0,"hash":"x"},{"hash":"y"}]}})"}) {
    SCOPED_TRACE(json);
    DownloadAssetSaveData record;
    std::string error;
    ASSERT_TRUE(ParseDownloadAssetSaveData(json, record, error)) << error;
    EXPECT_EQ(record.versions->size(), 1u);
    EXPECT_EQ(record.versions->Find("a")->hash, "x");
  }
}

TEST_F(VersionManagerTest, NamesThatWouldLeaveTheCacheAreRefused) {
  // Two parts of a save become file names in the cache: the catalog's file name and the hash of
  // each entry. Either one is enough to refuse the whole save. "sub/x" is refused although it
  // would stay below the cache folder, and ".." although it has no separator.
  const char* unsafe[] = {
      R"({"csvFileName":"../../escape"})",
      R"({"csvFileName":".."})",
      R"({"versions":{"_keys":["a"],"_values":[{"isNeedownload":0,"hash":"../x"}]}})",
      R"({"versions":{"_keys":["a"],"_values":[{"isNeedownload":0,"hash":"sub/x"}]}})",
  };
  for (const char* json : unsafe) {
    SCOPED_TRACE(json);
    DownloadAssetSaveData record;
    std::string error;
    EXPECT_FALSE(ParseDownloadAssetSaveData(json, record, error));
    // The same save on disk is dropped, and the group starts afresh.
    Testing::WriteText(SavePath(), json);
    // Constructing the manager is what reads and drops the save, which is why the file is written
    // again in every round and is expected to be gone with no further call.
    InitialDownloadAssetVersionManager manager;
    EXPECT_EQ(manager.data().csvFileName, "");
    EXPECT_EQ(manager.data().versions->size(), 0u);
    EXPECT_FALSE(Engine::FileSystem::FileExists(SavePath()));
  }
  EXPECT_TRUE(IsSafeCacheFileName("a-b_c.9"));
  EXPECT_FALSE(IsSafeCacheFileName(""));
  EXPECT_FALSE(IsSafeCacheFileName("."));
  // A refused name gives an empty path, not an error, so code that builds a cache path has to
  // treat empty as a refusal before using it.
  EXPECT_EQ(DownloadAssetFileUtil::PrependDownloadAssetCachePath("../x"), "");
  EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache("../x"));
}

// Broken JSON must not stop the group from starting: the record still has a versions table, which
// is empty, and the catalog counts as needed.
TEST_F(VersionManagerTest, AnUnreadableSaveStartsAnEmptyRecord) {
  Testing::WriteText(SavePath(), "{not json");
  InitialDownloadAssetVersionManager manager;
  EXPECT_TRUE(manager.IsNeedDownloadCatalog("1"));
  EXPECT_EQ(manager.data().versions->size(), 0u);
}

TEST_F(VersionManagerTest, TheNeedsDownloadMatrix) {
  InitialDownloadAssetVersionManager manager;
  EXPECT_TRUE(manager.IsNeedDownloadCatalog("1")) << "fresh install";
  PutInCache("present");
  struct Case {
    const char* label;
    bool filePresent;
    bool hasEntry;
    int flag;
    const char* entryHash;
    bool needed;
  };
  // A bundle can be skipped only if three things hold together: a file named by the row's hash
  // exists, the entry's flag is 0, and the entry's hash equals the row's. Every earlier case
  // breaks one of them. In "no file" the entry matches the row ("missing") and is unflagged, yet
  // the download is needed.
  const Case cases[] = {
      {"no file", false, true, 0, "missing", true},
      {"file, no entry", true, false, 0, "", true},
      {"file, flagged", true, true, 1, "present", true},
      {"file, other hash", true, true, 0, "older", true},
      {"file, current entry", true, true, 0, "present", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets an entry name of its own from its label, so an entry left by one case cannot
    // answer for the next.
    const std::string name = std::string("initial/") + c.label;
    const std::string hash = c.filePresent ? "present" : "missing";
    if (c.hasEntry) manager.data().versions->Update(name, c.entryHash, c.flag);
    const DTOAssetBundle row = Row(name, hash);
    EXPECT_EQ(manager.IsNeedDownloadBundle(row), c.needed);
    // The overload that takes a prepared list of the cached files must give the same answer as the
    // one that takes the row alone.
    EXPECT_EQ(manager.IsNeedDownloadBundle(row, DownloadAssetFileUtil::CreateInCacheAssetList()), c.needed);
  }
}

TEST_F(VersionManagerTest, ACatalogChangeFlagsStaleBundlesAndDeletesTheirOldFiles) {
  InitialDownloadAssetVersionManager manager;
  PutInCache("a1");
  PutInCache("b1");
  manager.UpdateBundleVersion(Row("initial/a", "a1"));
  manager.UpdateBundleVersion(Row("initial/b", "b1"));
  manager.UpdateBundleVersion(Row("initial/gone", "g1"));

  // Against the saved entries, "a" has a new hash, "b" is unchanged, "new" has no entry yet, and
  // "gone" is no longer listed.
  ContainerBundleCatalog catalog(Catalog({Row("initial/a", "a2"), Row("initial/b", "b1"), Row("initial/new", "n1")}));
  // For "a" the entry moves from a1 to a2 with flag 1, and the file a1 is deleted. "b" keeps its
  // file and flag 0. "new" gets an entry with flag 1 before any file of it exists.
  manager.UpdateNeedDownloadFlag(catalog);

  EXPECT_FALSE(DownloadAssetFileUtil::ExistsInCache("a1")) << "superseded file deleted";
  EXPECT_TRUE(DownloadAssetFileUtil::ExistsInCache("b1"));
  EXPECT_EQ(manager.FindFileSaveData("initial/a")->isNeedownload, 1);
  EXPECT_EQ(manager.FindFileSaveData("initial/a")->hash, "a2");
  EXPECT_EQ(manager.FindFileSaveData("initial/b")->isNeedownload, 0);
  EXPECT_EQ(manager.FindFileSaveData("initial/new")->isNeedownload, 1);
  EXPECT_TRUE(manager.FindFileSaveData("initial/gone")) << "entries of bundles that left the catalog stay";
  // Missing files are listed whatever their flag.
  std::vector<std::string> missing = manager.CreateNotExistFileListInStorage();
  // Sorted so that the check does not depend on the order in which the entries are walked. g1 is
  // in the list with flag 0, since no file was ever put in the cache for it.
  std::sort(missing.begin(), missing.end());
  EXPECT_EQ(missing, (std::vector<std::string>{"a2", "g1", "n1"}));
  EXPECT_TRUE(manager.IsExistCacheFindFromSaveData("initial/b"));
  // The look-up goes through the hash in the entry, which for "a" is now a2, and that file has not
  // been downloaded.
  EXPECT_FALSE(manager.IsExistCacheFindFromSaveData("initial/a"));

  InitialDownloadAssetVersionManager reread;
  EXPECT_EQ(reread.FindFileSaveData("initial/a")->hash, "a2") << "the flags were saved";
}

TEST_F(VersionManagerTest, TheCatalogIsNeededWhenItsFileIsGoneOrTheVersionChanged) {
  InitialDownloadAssetVersionManager manager;
  const std::string file = AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial");
  manager.UpdateCatalogData("5", file);
  EXPECT_TRUE(manager.IsNeedDownloadCatalog("5")) << "no file yet";
  PutInCache(file);
  EXPECT_FALSE(manager.IsNeedDownloadCatalog("5"));
  EXPECT_TRUE(manager.IsNeedDownloadCatalog("6"));
  // Only the files go; the record still says version 5. A matching version alone therefore does
  // not make the catalog current.
  ASSERT_TRUE(DownloadAssetFileUtil::DeleteRootDirectory());
  EXPECT_TRUE(manager.IsNeedDownloadCatalog("5"));
  // The same manager then reports an empty version, so the record in memory is emptied as well.
  manager.DestorySaveData();
  EXPECT_EQ(manager.resourceVersion(), "");
}

TEST(CatalogListTest, ReadsTheRowsItWasWrittenWith) {
  // The name is built from the group alone, without the resource version. Catalogs of two versions
  // share one file name, and the saved version is what tells them apart.
  const std::string name = AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial");
  EXPECT_EQ(name, Util::CryptoUtil::Sha256(std::string("initial_assetbundle_list")));
  DTOAssetBundle row = Row("initial/a.jp", "h1");
  row.variant = "jp";
  // The value is above 4,294,967,296, so a 32-bit step anywhere in the round trip would show: it
  // would come back as 705,032,704.
  row.size = 5'000'000'000;  // sizes are 64-bit
  CatalogReadResult read = Networking::AssetBundle::ReadCatalogList(
      Networking::AssetBundle::WriteCatalogList({row, Row("root", "r")}, name), name);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.container->datas().Keys(), (std::vector<std::string>{"initial/a.jp", "root"}));
  EXPECT_EQ(read.container->Item("initial/a.jp")->variant, "jp");
  EXPECT_EQ(read.container->Item("initial/a.jp")->size, 5'000'000'000);
}

TEST(CatalogListTest, UnusableCatalogsGiveNoRows) {
  const std::string name = AssetBundleUtil::CreateAssetBundleCatalogFileHash("initial");
  DTOAssetBundle negative = Row("b", "h2");
  negative.size = -1;
  // This bundle holds an asset with the right name but stored as text, so the case shows that the
  // name alone does not make an asset a catalog list.
  Engine::AssetBundleWriter other;
  other.AddText(name, "[]");
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  // One bad row rejects the whole catalog: with "a" listed twice, the first "a" is not kept
  // either.
  const Case cases[] = {
      {"not a bundle", Testing::Bytes("plain text"), "Not a bundle file"},
      {"no list asset of that name", Networking::AssetBundle::WriteCatalogList({Row("a", "h")}, "other"),
       "no list asset"},
      {"a list of another kind", *other.Build(), "no list asset"},
      {"unsafe hash", Networking::AssetBundle::WriteCatalogList({Row("a", "../../x")}, name), "unsafe file name"},
      {"repeated name", Networking::AssetBundle::WriteCatalogList({Row("a", "h"), Row("a", "i")}, name),
       "key already exists in the dictionary. : a"},
      {"negative size", Networking::AssetBundle::WriteCatalogList({negative}, name), "negative size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CatalogReadResult read = Networking::AssetBundle::ReadCatalogList(c.bytes, name);
    EXPECT_FALSE(read.ok());
    // The expected text is only a part of the message, so a message may carry more detail around
    // it.
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
}

}  // namespace
}  // namespace Velmo::AssetsTests
