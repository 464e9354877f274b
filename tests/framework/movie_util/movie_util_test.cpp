/*
 * Tests how a scrambled movie bundle is found, decoded into one fixed play file and opened to give
 * a video clip. The fixture supplies both services the movie code needs: a lookup from bundle name
 * to cached path, backed by a map, and a loader that reads a simple text file as a bundle. Both
 * record their calls, so tests can also tell which names were asked for and how many bundles were
 * unloaded. The last test covers loose movie files in a local resource folder.
 */
#include "framework/util/movie_util.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <map>

#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/config/game_config.h"
#include "framework/util/crypto_util.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Util {
namespace {

using Engine::FileSystem;
using Engine::IoError;
using Testing::TempFolder;

// A bundle store of the test's own: a bundle file is a list of clip names,
// one a line.
struct Journal {
  std::vector<std::string> opened;
  int unloaded = 0;
};

class ListBundle : public MovieBundle {
 public:
  ListBundle(std::string path, std::string text, Journal& journal)
      : path_(std::move(path)), text_(std::move(text)), journal_(journal) {}
  std::optional<Engine::VideoClip> LoadVideoClip(std::string_view name) override {
    // The line end is part of the search, so "op0" is not found in a bundle that lists "op01".
    if (text_.find(std::string(name) + "\n") == std::string::npos) return std::nullopt;
    // The clip carries the path its bundle was loaded from, so a test can tell the decoded play
    // file from the scrambled cache file.
    return Engine::VideoClip{std::string(name), path_};
  }
  void Unload() override { ++journal_.unloaded; }

 private:
  std::string path_;
  std::string text_;
  // Counts go to the fixture's journal and not into the bundle, because a test reads them after a
  // failed decode has already dropped the bundle. The fixture must therefore outlive its bundles.
  Journal& journal_;
};

class MovieUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
    MovieServices services;
    services.storagePath = [this](std::string_view bundle) -> std::optional<std::string> {
      // Recorded before the search, so a name without a catalog entry is listed too. A name
      // missing from this list was refused before any lookup.
      lookedUp.emplace_back(bundle);
      auto it = catalog.find(std::string(bundle));
      if (it == catalog.end()) return std::nullopt;
      return it->second;
    };
    services.loadBundle = [this](const std::string& path) -> Engine::IoResult<std::unique_ptr<MovieBundle>> {
      journal.opened.push_back(path);
      auto bytes = FileSystem::ReadAll(path);
      if (!bytes) return bytes.failure();
      return std::unique_ptr<MovieBundle>(new ListBundle(path, std::string(bytes->begin(), bytes->end()), journal));
    };
    MovieUtil::SetServices(std::move(services));
  }
  void TearDown() override {
    // The services hold this, so they are removed before the fixture goes away.
    MovieUtil::SetServices({});
    Engine::FreeSpace::ClearOverride();
    Engine::AppFolders::Reset();
  }

  // Puts a scrambled bundle in the cache, as the asset store serves it.
  std::string Cache(const std::string& name, std::string content) {
    std::vector<uint8_t> bytes(content.begin(), content.end());
    // XOR with the same key undoes itself, so the step that scrambles the test data is also the
    // one that restores it.
    CryptoUtil::Xor(bytes, Game::GameConfig::XorKey(), Game::GameConfig::XorLengthMax());
    std::string file = "cache_" + name;
    // Slashes would call for subfolders that do not exist, so "reward3/m001" is stored as
    // "cache_reward3_m001". The catalog key keeps the slash, since that is the name the lookup
    // receives.
    std::replace(file.begin(), file.end(), '/', '_');
    std::string path = dir / file;
    EXPECT_TRUE(FileSystem::WriteAtomic(path, bytes));
    catalog["raw/movie/" + name] = path;
    return path;
  }

  TempFolder dir;
  std::map<std::string, std::string> catalog;
  std::vector<std::string> lookedUp;
  Journal journal;
};

TEST_F(MovieUtilTest, PlayPathIsTheHashedNameInTheTemporaryFolder) {
  EXPECT_EQ(MovieUtil::GetMoviePlayPath(), Engine::AppFolders::persistentDataPath() + "/.Application/Cache/" +
                                               CryptoUtil::Sha256(std::string_view("movie_temp_cache")));
}

TEST_F(MovieUtilTest, DecodeUnscramblesIntoThePlayFileAndHandsOutTheBundle) {
  // Longer than the scrambled head and than one copy buffer.
  std::string content = "op01\nother\n";
  // Makes 11 + 204,800 = 204,811 bytes. The clip name stays on the first line, where the list
  // bundle can find it.
  content.append(size_t{200} * 1024, 'x');
  Cache("op01", content);

  std::unique_ptr<MovieBundle> bundle;
  auto clip = MovieUtil::DecodeMovieToAssetBundle("op01", bundle);
  ASSERT_TRUE(clip) << clip.message();
  EXPECT_EQ(clip->name, "op01");
  // The bundle was loaded from the decoded play file, not from the cached one.
  EXPECT_EQ(clip->sourcePath, MovieUtil::GetMoviePlayPath());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(lookedUp, std::vector<std::string>{"raw/movie/op01"});
  EXPECT_EQ(Testing::ReadText(MovieUtil::GetMoviePlayPath()), content);
  EXPECT_EQ(journal.unloaded, 0) << "the caller owns the bundle";
  bundle->Unload();
}

TEST_F(MovieUtilTest, ARewardMovieIsFoundBelowItsMembersFolder) {
  Cache("reward3/m001", "m001\n");
  std::unique_ptr<MovieBundle> bundle;
  auto clip = MovieUtil::DecodeMovieToAssetBundle("reward3/m001", bundle);
  ASSERT_TRUE(clip) << clip.message();
  EXPECT_EQ(clip->name, "m001") << "the clip is named after the last part of the path";
  EXPECT_EQ(lookedUp, std::vector<std::string>{"raw/movie/reward3/m001"});
  ASSERT_NE(bundle, nullptr);
  bundle->Unload();
}

TEST_F(MovieUtilTest, TheNextMovieReplacesThePlayFile) {
  Cache("long", "long\n" + std::string(300, 'l'));
  Cache("s", "s\n");
  std::unique_ptr<MovieBundle> bundle;
  ASSERT_TRUE(MovieUtil::DecodeMovieToAssetBundle("long", bundle));
  ASSERT_TRUE(MovieUtil::DecodeMovieToAssetBundle("s", bundle));
  // The first movie leaves 5 + 300 = 305 bytes and the second has 2. A play file that was
  // overwritten but not cut to length would still end in 303 old bytes.
  EXPECT_EQ(Testing::ReadText(MovieUtil::GetMoviePlayPath()), "s\n");
}

TEST_F(MovieUtilTest, FailuresLeaveNoBundle) {
  Cache("noclip", "something else\n");
  struct Case {
    const char* name;
    IoError error;
  };
  // Two different paths lead to NotFound: "missing" has no catalog entry, while "noclip" is
  // decoded and opened but does not list its own name. The other names are empty, have empty parts
  // or contain "..", and are refused as arguments.
  for (const Case& c : {Case{"missing", IoError::NotFound}, Case{"noclip", IoError::NotFound},
                        Case{"../op01", IoError::InvalidArgument}, Case{"..", IoError::InvalidArgument},
                        Case{"a//b", IoError::InvalidArgument}, Case{"a/../b", IoError::InvalidArgument},
                        Case{"/a", IoError::InvalidArgument}, Case{"a/", IoError::InvalidArgument},
                        Case{"", IoError::InvalidArgument}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<MovieBundle> bundle;
    auto clip = MovieUtil::DecodeMovieToAssetBundle(c.name, bundle);
    EXPECT_EQ(clip.error(), c.error) << clip.message();
    EXPECT_EQ(bundle, nullptr);
  }
  EXPECT_EQ(journal.unloaded, 1) << "the bundle without the clip was unloaded again";
  // None of the refused names may reach the lookup, so just the two NotFound names can appear
  // here.
  for (const std::string& bundleName : lookedUp) {
    EXPECT_TRUE(bundleName == "raw/movie/missing" || bundleName == "raw/movie/noclip") << bundleName;
  }

  Cache("big", "big\n");
  // The movie has 4 bytes and 1 is free, so decoding into the play file must fail.
  Engine::FreeSpace::SetOverride(1);
  std::unique_ptr<MovieBundle> bundle;
  EXPECT_EQ(MovieUtil::DecodeMovieToAssetBundle("big", bundle).error(), IoError::NoSpace);
}

TEST_F(MovieUtilTest, WithoutAssetDeliveryNothingIsFound) {
  Cache("op01", "op01\n");
  // The bundle is still in the cache, so the failure comes from the absent services alone.
  MovieUtil::SetServices({});
  EXPECT_EQ(MovieUtil::GetStoragePath("op01"), std::nullopt);
  std::unique_ptr<MovieBundle> bundle;
  EXPECT_EQ(MovieUtil::DecodeMovieToAssetBundle("op01", bundle).error(), IoError::NotFound);
}

TEST_F(MovieUtilTest, StoragePathAsksForTheMovieBundleOnlyForPlainNames) {
  Cache("op01", "op01\n");
  EXPECT_EQ(MovieUtil::GetStoragePath("op01"), catalog["raw/movie/op01"]);
  EXPECT_EQ(MovieUtil::GetStoragePath("../../etc/passwd"), std::nullopt);
  EXPECT_EQ(MovieUtil::GetStoragePath("."), std::nullopt);
  // A single entry shows that the two refused names were never passed on to the lookup.
  EXPECT_EQ(lookedUp, std::vector<std::string>{"raw/movie/op01"});
}

TEST_F(MovieUtilTest, LocalResourcesPreferTheInitialFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // Read back from the system and not taken from dir.path(), because the working directory may be
  // reported with links resolved, and the expected paths must match that form.
  const std::string root = std::filesystem::current_path().string() + "/Assets/AssetBundle";
  std::filesystem::create_directories(root + "/res/initial/raw/movie");
  Testing::WriteText(root + "/res/initial/raw/movie/op01.mp4", "m");

  EXPECT_EQ(MovieUtil::GetLocalResourceMoviePath("op01"), root + "/res/initial/raw/movie/op01.mp4");
  std::string dest = "old";
  // No op02 file exists in either folder. The path below the partial folder is the fallback and is
  // returned without the file being there.
  EXPECT_TRUE(MovieUtil::DecodeMovieLocalResource("op02", dest));
  EXPECT_EQ(dest, root + "/res/partial/raw/movie/op02.mp4");
  EXPECT_FALSE(MovieUtil::DecodeMovieLocalResource("../op01", dest));
  // A refused name also clears the destination, so the path from the call before does not linger.
  EXPECT_EQ(dest, "");
  // The working directory belongs to the whole process and has to be restored before the temporary
  // folder goes. The checks above are EXPECT and not ASSERT, so a failed one still lets the test
  // get here.
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace Velmo::Util
