/*
 * Exercises saving, loading and deleting files, first through explicit paths and then by name in
 * the persistent and temporary folders. The fixture places the application folders under a
 * temporary folder, so the tests work on real files there. Free space and write faults are
 * simulated through static overrides that reach beyond one test, so they are cleared after each
 * test together with the folder roots.
 */
#include "framework/storage/local_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Storage {
namespace {

using Engine::AppFolders;
using Engine::FreeSpace;
using Testing::Bytes;
using Testing::ReadText;
using Testing::TempFolder;
using Testing::WriteText;

class LocalFileTest : public ::testing::Test {
 protected:
  void SetUp() override { AppFolders::SetRoots(AppFolders::RootsUnder(dir.path())); }
  void TearDown() override {
    // A leftover override would reach later tests: with 1 byte free still set, for example, their
    // saves would be refused.
    FreeSpace::ClearOverride();
    Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::None);
    AppFolders::Reset();
  }
  TempFolder dir;
};

struct CapacityCase {
  const char* name;
  uint64_t free;
  // Holds raw bytes, so size() gives the byte count that the expected message names. The accented
  // text below is two characters but 2 + 3 = 5 bytes, which fits in 5 free bytes and not in 4.
  std::string content;
  bool asText;
  bool fits;
};

// The check compares the free bytes with the bytes to write, nothing added;
// a failure writes nothing and names both numbers.
TEST_F(LocalFileTest, FreeSpaceCheckBeforeEverySave) {
  const CapacityCase cases[] = {
      {"exactly as many bytes as free", 5, "12345", false, true},
      {"one byte more than free", 5, "123456", false, false},
      {"empty bytes with nothing free", 0, "", false, true},
      {"empty text with nothing free", 0, "", true, true},
      {"text counted in UTF-8 bytes, fits", 5, "\xC3\xA9\xE3\x81\x82", true, true},
      {"text counted in UTF-8 bytes, one short", 4, "\xC3\xA9\xE3\x81\x82", true, false},
      {"free space beyond 32 bits", 5'000'000'000ull, "abc", true, true},
  };
  const std::string file = dir / "persistent/save";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The override of the previous case has to go before the old content is written. After a case
    // with 0 bytes free, the 3 bytes of "old" would be refused and the assertion would end the
    // test.
    FreeSpace::ClearOverride();
    ASSERT_TRUE(LocalFile::Save(file, std::string_view("old")));
    FreeSpace::SetOverride(c.free);
    const LocalFileStatus status =
        c.asText ? LocalFile::Save(file, std::string_view(c.content)) : LocalFile::Save(file, Bytes(c.content));
    if (c.fits) {
      EXPECT_TRUE(status) << status.message();
      EXPECT_EQ(ReadText(file), c.content);
    } else {
      EXPECT_TRUE(status.IsNotEnoughCapacity());
      EXPECT_EQ(status.message(), "Not Enough Capacity : space = " + std::to_string(c.free) +
                                      " : bytes = " + std::to_string(c.content.size()));
      // The earlier content is still whole, so the refusal came before the file was touched.
      EXPECT_EQ(ReadText(file), "old");
    }
  }
}

TEST_F(LocalFileTest, RefusedSaveCreatesNoFolder) {
  FreeSpace::SetOverride(1);
  const std::string file = dir / "persistent/new/folder/save";
  EXPECT_TRUE(LocalFile::Save(file, std::string_view("too long")).IsNotEnoughCapacity());
  // The text needs 8 bytes and 1 is free. Not even the topmost folder exists afterwards, so the
  // capacity check has to run before parent folders are made.
  EXPECT_FALSE(std::filesystem::exists(dir / "persistent"));
}

TEST_F(LocalFileTest, SaveCreatesMissingParentFolders) {
  const std::string file = dir / "a/b/c/save.json";
  ASSERT_TRUE(LocalFile::Save(file, std::string_view("{}")));
  EXPECT_EQ(ReadText(file), "{}");
  EXPECT_TRUE(LocalFile::IsExistsDirectory(dir / "a/b/c"));
}

// A save cut off before its rename keeps the earlier file whole and says
// that it failed.
TEST_F(LocalFileTest, InterruptedSaveKeepsPreviousFile) {
  const std::string file = dir / "save";
  ASSERT_TRUE(LocalFile::Save(file, std::string_view("{\"playerID\":\"1\"}")));
  // Set only after the first save, which must succeed so that there is an earlier file to keep.
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::StopBeforeRename);
  const LocalFileStatus status = LocalFile::Save(file, std::string_view("{\"playerID\":\"2\"}"));
  EXPECT_EQ(status.error(), LocalFileError::IoError);
  EXPECT_EQ(ReadText(file), "{\"playerID\":\"1\"}");

  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::DiskFullWhileWriting);
  const LocalFileStatus full = LocalFile::Save(file, std::string_view("{\"playerID\":\"3\"}"));
  EXPECT_EQ(full.error(), LocalFileError::IoError);
  // A disk that fills up during the write is reported as an IoError with the reason NoSpace. It
  // differs from the capacity error, which comes from the check made before writing.
  EXPECT_EQ(full.ioError(), Engine::IoError::NoSpace);
  EXPECT_EQ(ReadText(file), "{\"playerID\":\"1\"}");
}

TEST_F(LocalFileTest, OtherErrorsCarryThePlatformText) {
  std::filesystem::create_directories(dir / "folder/inner");
  const LocalFileStatus ontoFolder = LocalFile::Save(dir / "folder", std::string_view("x"));
  EXPECT_EQ(ontoFolder.error(), LocalFileError::IoError);
  EXPECT_EQ(ontoFolder.ioError(), Engine::IoError::IsADirectory);
  // The message must name the path, so that a log line alone tells which file failed.
  EXPECT_NE(ontoFolder.message().find(dir / "folder"), std::string::npos) << ontoFolder.message();
  // The failed save must not have replaced or emptied the folder standing at that path.
  EXPECT_TRUE(LocalFile::IsExistsDirectory(dir / "folder/inner"));

  auto missing = LocalFile::LoadByte(dir / "missing");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.status.ioError(), Engine::IoError::NotFound);
  // A failed load leaves the value empty, so no partial content comes with the error.
  EXPECT_TRUE(missing.value.empty());
  EXPECT_FALSE(LocalFile::LoadString(dir / "missing"));
}

TEST_F(LocalFileTest, DeletingWhatIsNotThereIsNoError) {
  EXPECT_TRUE(LocalFile::Delete(dir / "missing"));
  EXPECT_TRUE(LocalFile::DeleteDirectory(dir / "missing"));
  WriteText(dir / "file", "x");
  EXPECT_TRUE(LocalFile::Delete(dir / "file"));
  EXPECT_FALSE(LocalFile::IsExistsFile(dir / "file"));
}

TEST_F(LocalFileTest, LoadStringHonoursByteOrderMarks) {
  const struct {
    const char* name;
    // Entries with zero bytes pass an explicit length, because a string built from a bare literal
    // ends at the first zero: the little endian entry would keep 3 of its 6 bytes. That literal is
    // also split after its mark, since a hex escape would otherwise take the following A as one
    // more digit.
    std::string bytes;
    // The expected text is UTF-8. In the surrogate case the units D83C and DFA4 join as 0x10000 +
    // (0x3C << 10) + 0x3A4 = 0x1F3A4, which takes four bytes in UTF-8.
    std::string text;
  } cases[] = {
      {"plain UTF-8", "caf\xC3\xA9", "caf\xC3\xA9"},
      {"UTF-8 mark dropped", "\xEF\xBB\xBF{}", "{}"},
      {"UTF-16 little endian",
       std::string("\xFF\xFE"
                   "A\0\xE9\0",
                   6),
       "A\xC3\xA9"},
      {"UTF-16 big endian", std::string("\xFE\xFF\0A\x30\x42", 6), "A\xE3\x81\x82"},
      {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3C\xD8\xA4\xDF", 6), "\xF0\x9F\x8E\xA4"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(dir / "text", c.bytes);
    auto loaded = LocalFile::LoadString(dir / "text");
    ASSERT_TRUE(loaded) << loaded.status.message();
    EXPECT_EQ(loaded.value, c.text);
  }
  // Written text gets no mark.
  ASSERT_TRUE(LocalFile::Save(dir / "out", std::string_view("{}")));
  EXPECT_EQ(ReadText(dir / "out"), "{}");
}

TEST_F(LocalFileTest, FolderFilesByName) {
  const std::string persistent = dir / "persistent";
  EXPECT_EQ(PersistentFile::GetPersistentPath(), persistent);
  EXPECT_EQ(PersistentFile::GetPersistentPathOld(), persistent + "/.Application/Data");
  EXPECT_EQ(PersistentFile::AppendPersistentPath("abc"), persistent + "/abc");
  EXPECT_EQ(TemporaryFile::GetTemporaryPath(), persistent + "/.Application/Cache");
  EXPECT_EQ(TemporaryFile::AppendTemporaryPath("abc"), persistent + "/.Application/Cache/abc");

  ASSERT_TRUE(PersistentFile::Save("keep", std::string_view("persistent")));
  ASSERT_TRUE(TemporaryFile::Save("scratch", Bytes("temporary")));
  EXPECT_TRUE(PersistentFile::Exists("keep"));
  EXPECT_TRUE(TemporaryFile::Exists("scratch"));
  EXPECT_EQ(PersistentFile::LoadString("keep").value, "persistent");
  EXPECT_EQ(TemporaryFile::LoadByte("scratch").value, Bytes("temporary"));

  // The cache folder lies inside the persistent folder, so the delete has to take that subtree
  // only. The file "keep", directly below the persistent folder, is checked to survive.
  ASSERT_TRUE(TemporaryFile::DeleteRootDirectory());
  EXPECT_FALSE(TemporaryFile::Exists("scratch"));
  EXPECT_FALSE(LocalFile::IsExistsDirectory(TemporaryFile::GetTemporaryPath()));
  EXPECT_TRUE(PersistentFile::Exists("keep"));
  ASSERT_TRUE(PersistentFile::Delete("keep"));
  EXPECT_FALSE(PersistentFile::Exists("keep"));
}

TEST_F(LocalFileTest, StorageUtilReadsTheOverride) {
  FreeSpace::SetOverride(123456789012ull);
  // The number needs more than 32 bits, so a narrowing anywhere on the way would show.
  EXPECT_EQ(Util::StorageUtil::GetFreeSpaceWithByte(), 123456789012ull);
  EXPECT_EQ(Util::StorageUtil::GetFreeSpaceWithByteFromAndroid(), 123456789012ull);
  FreeSpace::ClearOverride();
  // With the override gone the figure depends on the machine running the test, so nothing more
  // exact can be expected.
  EXPECT_GT(Util::StorageUtil::GetFreeSpaceWithByte(), 0u);
}

}  // namespace
}  // namespace Velmo::Storage
