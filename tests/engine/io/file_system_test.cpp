/*
 * Checks file writes, reads, deletes, listings and path rules against real files in a temporary
 * folder. The write tests arm a fault, call WriteAtomic, then look at both the target and the
 * temporary file beside it, since a failed write must leave the old content whole. The path tests
 * need no disk. The last test puts a SyncBatch around writes and renames, so that their disk
 * flushes are gathered and run later by Flush.
 */
#include "engine/io/file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/io/sync_batch.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Engine {
namespace {

using Testing::Bytes;
using Testing::ReadText;
using Testing::TempFolder;
using Testing::WriteText;

// The write fault is static state shared by the whole process, so TearDown clears it even when a
// test stops early at an ASSERT. Each test gets its own folder.
class FileSystemTest : public ::testing::Test {
 protected:
  void TearDown() override { FileSystem::SetWriteFaultForTests(WriteFault::None); }
  TempFolder dir;
};

TEST_F(FileSystemTest, WriteReplacesWholeContent) {
  const std::string file = dir / "save.dat";
  ASSERT_TRUE(FileSystem::WriteAtomic(file, Bytes("a much longer first content")));
  // Shorter than the first content on purpose: writing over the old bytes without replacing the
  // file would leave a tail behind "ab".
  ASSERT_TRUE(FileSystem::WriteAtomic(file, Bytes("ab")));
  auto read = FileSystem::ReadAll(file);
  ASSERT_TRUE(read) << read.message();
  EXPECT_EQ(*read, Bytes("ab"));
  // Empty content is a valid write that leaves a file of 0 bytes, not an error and not a missing
  // file.
  ASSERT_TRUE(FileSystem::WriteAtomic(file, {}));
  EXPECT_EQ(FileSystem::FileSize(file).value(), 0u);
  // Nothing is left beside the target.
  EXPECT_EQ(FileSystem::List(dir.path())->size(), 1u);
}

// A process that dies after writing the temporary file but before the
// rename must find its previous save intact on the next start.
TEST_F(FileSystemTest, WriteStoppedBeforeRenameKeepsOldContent) {
  const std::string file = dir / "save.dat";
  WriteText(file, "old");
  // The fault hits one write only: the later WriteAtomic succeeds without the fault being reset.
  FileSystem::SetWriteFaultForTests(WriteFault::StopBeforeRename);
  const IoStatus status = FileSystem::WriteAtomic(file, Bytes("new content"));
  EXPECT_EQ(status.error(), IoError::Interrupted);
  EXPECT_EQ(ReadText(file), "old");
  EXPECT_EQ(ReadText(FileSystem::TemporaryPathFor(file)), "new content");

  // The next write goes through and takes the leftover with it.
  ASSERT_TRUE(FileSystem::WriteAtomic(file, Bytes("newer")));
  EXPECT_EQ(ReadText(file), "newer");
  EXPECT_FALSE(std::filesystem::exists(FileSystem::TemporaryPathFor(file)));
}

TEST_F(FileSystemTest, DiskFullWhileWritingKeepsOldContent) {
  const std::string file = dir / "save.dat";
  WriteText(file, "old");
  FileSystem::SetWriteFaultForTests(WriteFault::DiskFullWhileWriting);
  const IoStatus status = FileSystem::WriteAtomic(file, Bytes("0123456789"));
  EXPECT_EQ(status.error(), IoError::NoSpace);
  EXPECT_NE(status.message().find(file), std::string::npos) << status.message();
  EXPECT_EQ(ReadText(file), "old");
  // Unlike a stop before the rename, a full disk is an error the running process can handle, so
  // the temporary file is removed and only save.dat is listed.
  EXPECT_EQ(FileSystem::List(dir.path())->size(), 1u);
}

// Each target is refused with its own error, and the existing folder is left as it was.
TEST_F(FileSystemTest, WriteErrors) {
  std::filesystem::create_directories(dir / "folder/inner");
  const struct {
    const char* name;
    std::string path;
    IoError expected;
  } cases[] = {
      {"onto a folder", dir / "folder", IoError::IsADirectory},
      {"into a missing folder", dir / "missing/file", IoError::NotFound},
      {"no file name", dir / "folder/", IoError::InvalidArgument},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileSystem::WriteAtomic(c.path, Bytes("x")).error(), c.expected);
  }
  EXPECT_TRUE(FileSystem::DirectoryExists(dir / "folder/inner"));
  // Only inner is listed, so the refused writes left no temporary file in the folder.
  EXPECT_EQ(FileSystem::List(dir / "folder")->size(), 1u);
}

TEST_F(FileSystemTest, ReadErrors) {
  std::filesystem::create_directories(dir / "folder");
  EXPECT_EQ(FileSystem::ReadAll(dir / "missing").error(), IoError::NotFound);
  EXPECT_EQ(FileSystem::ReadAll(dir / "folder").error(), IoError::IsADirectory);
  EXPECT_EQ(FileSystem::FileSize(dir / "missing").error(), IoError::NotFound);
}

TEST_F(FileSystemTest, ExistenceTellsFilesFromFolders) {
  WriteText(dir / "file", "x");
  std::filesystem::create_directories(dir / "folder");
  EXPECT_TRUE(FileSystem::FileExists(dir / "file"));
  EXPECT_FALSE(FileSystem::DirectoryExists(dir / "file"));
  EXPECT_TRUE(FileSystem::DirectoryExists(dir / "folder"));
  EXPECT_FALSE(FileSystem::FileExists(dir / "folder"));
  EXPECT_FALSE(FileSystem::FileExists(dir / "missing"));
  EXPECT_FALSE(FileSystem::DirectoryExists(dir / "missing"));
}

TEST_F(FileSystemTest, DeleteFile) {
  WriteText(dir / "file", "x");
  std::filesystem::create_directories(dir / "folder");
  EXPECT_TRUE(FileSystem::DeleteFile(dir / "file"));
  EXPECT_FALSE(FileSystem::FileExists(dir / "file"));
  EXPECT_TRUE(FileSystem::DeleteFile(dir / "file")) << "a missing file is no error";
  // Missing parent folders count as already deleted too, so callers need not check first.
  EXPECT_TRUE(FileSystem::DeleteFile(dir / "no/such/folder/file"));
  EXPECT_EQ(FileSystem::DeleteFile(dir / "folder").error(), IoError::IsADirectory);
  EXPECT_TRUE(FileSystem::DirectoryExists(dir / "folder"));
}

TEST_F(FileSystemTest, DeleteDirectoryRemovesTreeButNotLinkTargets) {
  TempFolder outside;
  WriteText(outside / "keep", "precious");
  std::filesystem::create_directories(dir / "cache/a/b");
  WriteText(dir / "cache/a/b/file", "x");
  // The link points outside the deleted tree. A delete that followed it would remove keep, so the
  // link itself must go and its target stay.
  std::filesystem::create_directory_symlink(outside.path(), dir / "cache/link");

  EXPECT_TRUE(FileSystem::DeleteDirectory(dir / "cache"));
  EXPECT_FALSE(std::filesystem::exists(dir / "cache"));
  EXPECT_EQ(ReadText(outside / "keep"), "precious");

  EXPECT_TRUE(FileSystem::DeleteDirectory(dir / "cache")) << "a missing folder is no error";
  WriteText(dir / "file", "x");
  // A file is refused, not deleted, so a wrong path cannot cost a file.
  EXPECT_EQ(FileSystem::DeleteDirectory(dir / "file").error(), IoError::NotADirectory);
  EXPECT_TRUE(FileSystem::FileExists(dir / "file"));
}

TEST_F(FileSystemTest, CreateDirectories) {
  EXPECT_TRUE(FileSystem::CreateDirectories(dir / "a/b/c"));
  EXPECT_TRUE(FileSystem::DirectoryExists(dir / "a/b/c"));
  EXPECT_TRUE(FileSystem::CreateDirectories(dir / "a/b/c")) << "an existing folder is fine";
  WriteText(dir / "a/file", "x");
  // An existing path is fine only when it is a folder. A file in the way fails, both as the last
  // part and as a parent, and keeps its content.
  EXPECT_FALSE(FileSystem::CreateDirectories(dir / "a/file"));
  EXPECT_FALSE(FileSystem::CreateDirectories(dir / "a/file/below"));
  EXPECT_EQ(ReadText(dir / "a/file"), "x");
}

TEST_F(FileSystemTest, ListGivesSortedEntries) {
  // Created out of order, so the sorted result has to come from List. The size of 3 also shows
  // that the "." and ".." entries are left out.
  WriteText(dir / "b.txt", "12345");
  WriteText(dir / "a.txt", "");
  std::filesystem::create_directories(dir / "c");
  auto listed = FileSystem::List(dir.path());
  ASSERT_TRUE(listed) << listed.message();
  ASSERT_EQ(listed->size(), 3u);
  EXPECT_EQ((*listed)[0].name, "a.txt");
  EXPECT_EQ((*listed)[1].name, "b.txt");
  EXPECT_EQ((*listed)[1].size, 5u);
  EXPECT_FALSE((*listed)[1].isDirectory);
  EXPECT_EQ((*listed)[2].name, "c");
  EXPECT_TRUE((*listed)[2].isDirectory);

  EXPECT_EQ(FileSystem::List(dir / "missing").error(), IoError::NotFound);
  EXPECT_EQ(FileSystem::List(dir / "b.txt").error(), IoError::NotADirectory);
}

TEST(FileSystemPaths, ParentAndTemporaryNames) {
  EXPECT_EQ(FileSystem::ParentOf("/a/b/c"), "/a/b");
  // The root keeps its slash, while a bare name has no parent and gives an empty string.
  EXPECT_EQ(FileSystem::ParentOf("/a"), "/");
  EXPECT_EQ(FileSystem::ParentOf("name"), "");
  // The temporary file lies in the target's own folder, because a rename replaces a file in one
  // step only within one file system.
  EXPECT_EQ(FileSystem::TemporaryPathFor("/a/b/save"), "/a/b/.save.velmo-tmp");
  EXPECT_EQ(FileSystem::TemporaryPathFor("save"), ".save.velmo-tmp");
}

TEST(FileSystemPaths, OnlyPlainNamesAreSafe) {
  // Dots are allowed inside a name; only the whole names "." and ".." are refused, so "..hidden"
  // and "x.." pass.
  for (const char* name : {"op_movie.01", "a", "A-Z_0-9", "..hidden", "x.."}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(FileSystem::IsSafeName(name));
  }
  for (const char* name : {"", ".", "..", "../x", "a/b", "a\\b", "/abs", "a b", "caf\xC3\xA9", "a:b", "a%2F"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FileSystem::IsSafeName(name));
  }
  // The length is given because a plain literal would end at the zero byte and be checked as "a",
  // which is accepted.
  EXPECT_FALSE(FileSystem::IsSafeName(std::string_view("a\0b", 3)));
}

TEST_F(FileSystemTest, ASyncBatchTakesTheFlushesOfItsWritesAndTheReplaceStaysWhole) {
  SyncBatch batch;
  const std::string save = dir / "save.dat";
  const std::string incoming = dir / "part";
  ASSERT_TRUE(FileSystem::CreateDirectories(dir / "cache"));
  {
    // While this object lives, writes and renames add their files and folders to the batch instead
    // of flushing them.
    const SyncBatch::Collect collect(batch);
    ASSERT_TRUE(FileSystem::WriteAtomic(save, Bytes("first")));
    ASSERT_TRUE(FileSystem::WriteAtomic(save, Bytes("second")));
    // WriteText uses a plain stream and adds nothing to the batch; the file enters it through the
    // Rename, under its new path.
    WriteText(incoming, "bundle");
    ASSERT_TRUE(FileSystem::Rename(incoming, dir / "cache/bundle"));
    {
      // An inner batch collects alone.
      SyncBatch inner;
      // Takes over from the outer batch until its scope ends, so other.dat is counted in inner and
      // not in batch.
      const SyncBatch::Collect nested(inner);
      ASSERT_TRUE(FileSystem::WriteAtomic(dir / "other.dat", Bytes("x")));
      EXPECT_EQ(inner.fileCount(), 1u);
      EXPECT_TRUE(inner.Flush());
    }
  }
  // Written and readable at once, only the waits for the disk are left.
  EXPECT_EQ(ReadText(save), "second");
  EXPECT_EQ(ReadText(dir / "cache/bundle"), "bundle");
  EXPECT_FALSE(FileSystem::FileExists(FileSystem::TemporaryPathFor(save)));
  EXPECT_EQ(batch.fileCount(), 2u) << "the save written twice is synced once";
  // The two folders are the test folder, which holds save.dat, and cache, which received the
  // renamed file.
  EXPECT_EQ(batch.folderCount(), 2u);
  // With both scopes closed no batch is active, so later writes flush on their own again.
  EXPECT_EQ(SyncBatch::Collecting(), nullptr);

  // A write outside the scope flushes at once and is not gathered.
  ASSERT_TRUE(FileSystem::WriteAtomic(dir / "later.dat", Bytes("y")));
  EXPECT_EQ(batch.fileCount(), 2u);

  // A file removed before the flush needs none and is no failure.
  ASSERT_TRUE(FileSystem::DeleteFile(dir / "cache/bundle"));
  EXPECT_TRUE(batch.Flush());
  EXPECT_TRUE(batch.empty());
}

}  // namespace
}  // namespace Velmo::Engine
