// The save controller of one record type: what a failed write leaves, the
// move of files from the old folder, and how an unreadable file is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/storage/local_file.h"
#include "framework/storage/local_save.h"
#include "framework/storage/persistent_save_data_controller.h"
#include "framework/storage/temporary_save_data_controller.h"
#include "tests/framework/storage/storage_fixture.h"

namespace Velmo::StorageTests {
namespace {

using Engine::FileSystem;
using Engine::FreeSpace;
using Engine::WriteFault;
using Storage::PersistentSaveDataController;
using Storage::PersistentSaveDataDirectController;
using Storage::SaveError;
using Storage::SaveErrorKind;
using Storage::TemporarySaveDataController;

constexpr std::string_view kName = "ProgressSave";
constexpr std::string_view kPassword = "pass-of-test";

using Controller = PersistentSaveDataController<ProgressRecord>;

ProgressRecord Record(int32_t level, std::string name) {
  ProgressRecord record;
  record.level = level;
  record.name = std::move(name);
  return record;
}

// What a fresh run reads from the file.
ProgressRecord ReadBack() {
  StorageTest::Restart();
  Controller reader(kName, true, std::string(kPassword));
  EXPECT_TRUE(reader.Load());
  return reader.data();
}

struct WriteFaultCase {
  const char* name;
  std::optional<uint64_t> freeBytes;
  WriteFault fault;
  const char* event;
  SaveErrorKind kind;
};

// Whatever stops a write, the previous file stays whole and readable, the
// record in memory keeps the new values, and the listeners hear of it.
TEST_F(StorageTest, AFailedWriteLeavesThePreviousFile) {
  const WriteFaultCase cases[] = {
      {"too little free space", 10, WriteFault::None, "NotEnoughCapacity", SaveErrorKind::NotEnoughCapacity},
      {"the process dies before the rename", std::nullopt, WriteFault::StopBeforeRename, "FailedSave",
       SaveErrorKind::Io},
      {"the disk fills up halfway", std::nullopt, WriteFault::DiskFullWhileWriting, "FailedSave", SaveErrorKind::Io},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Controller controller(kName, true, std::string(kPassword));
    controller.SetData(Record(1, "old"));
    ASSERT_TRUE(controller.Save());

    ControllerEvents events;
    controller.AddEventHandler(&events);
    controller.data() = Record(2, "new");
    if (c.freeBytes) FreeSpace::SetOverride(*c.freeBytes);
    FileSystem::SetWriteFaultForTests(c.fault);
    std::optional<SaveError> error;
    EXPECT_FALSE(controller.Save(error));
    FreeSpace::ClearOverride();
    FileSystem::SetWriteFaultForTests(WriteFault::None);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, c.kind);
    const std::string expected =
        std::string(c.event) + (c.kind == SaveErrorKind::NotEnoughCapacity ? "" : " " + controller.hashFileName());
    EXPECT_EQ(events.events, std::vector<std::string>{expected});
    EXPECT_EQ(controller.data().name, "new");
    EXPECT_EQ(ReadBack().name, "old");
  }
}

TEST_F(StorageTest, TheNextWriteAfterAFaultSucceeds) {
  Controller controller(kName, true, std::string(kPassword));
  controller.SetData(Record(1, "old"));
  FileSystem::SetWriteFaultForTests(WriteFault::StopBeforeRename);
  EXPECT_FALSE(controller.Save());
  controller.data().name = "again";
  EXPECT_TRUE(controller.Save());
  EXPECT_EQ(ReadBack().name, "again");
  // The leftover temporary file of the interrupted write is gone.
  const auto entries = FileSystem::List(Storage::PersistentFile::GetPersistentPath());
  ASSERT_TRUE(entries);
  EXPECT_EQ(entries->size(), 1u);
}

// A file that could not be read is never destroyed: a write over it or a
// delete of it first keeps its bytes beside it.
TEST_F(StorageTest, AnUnreadableFileIsKeptBesideBeforeItIsReplaced) {
  const std::string path = PersistentPath(ShellSha256(kName));
  const std::vector<uint8_t> damaged = {0xde, 0xad, 0xbe, 0xef, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  WriteBytes(path, damaged);

  Controller controller(kName, true, std::string(kPassword));
  EXPECT_FALSE(controller.Load());
  EXPECT_TRUE(controller.Exists());
  controller.data().name = "fresh";
  ASSERT_TRUE(controller.Save());
  EXPECT_EQ(ReadBytes(path + ".unreadable"), damaged);
  EXPECT_EQ(ReadBack().name, "fresh");

  // Damaged again in a later run: an existing copy is not overwritten, and
  // a delete keeps the bytes too.
  WriteBytes(path, {1, 2, 3});
  Controller second(kName, true, std::string(kPassword));
  EXPECT_FALSE(second.Load());
  EXPECT_TRUE(second.Delete());
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(ReadBytes(path + ".unreadable"), damaged);
  EXPECT_EQ(ReadBytes(path + ".unreadable-2"), (std::vector<uint8_t>{1, 2, 3}));

  // A file that read well is replaced with no copy.
  Controller third(kName, true, std::string(kPassword));
  ASSERT_TRUE(third.Save());
  ASSERT_TRUE(third.Save());
  EXPECT_FALSE(FileExists(path + ".unreadable-3"));
}

// A file found damaged run after run leaves one copy per run, of which
// only the newest few stay.
TEST_F(StorageTest, OnlyTheNewestUnreadableCopiesAreKept) {
  const std::string path = PersistentPath(ShellSha256(kName));
  const std::string fileName = std::filesystem::path(path).filename().string();
  const size_t kept = Storage::LocalSaveDirect::kUnreadableCopiesKept;
  const size_t runs = kept + 2;
  for (size_t run = 1; run <= runs; ++run) {
    WriteBytes(path, {0xde, 0xad, static_cast<uint8_t>(run)});
    Restart();
    Controller controller(kName, true, std::string(kPassword));
    EXPECT_FALSE(controller.Load());
    ASSERT_TRUE(controller.Save());
  }

  std::vector<std::vector<uint8_t>> copies;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(fileName + ".unreadable")) copies.push_back(ReadBytes(entry.path().string()));
  }
  std::sort(copies.begin(), copies.end());
  std::vector<std::vector<uint8_t>> newest;
  for (size_t run = runs - kept + 1; run <= runs; ++run) newest.push_back({0xde, 0xad, static_cast<uint8_t>(run)});
  EXPECT_EQ(copies, newest);
  EXPECT_EQ(ReadBack().name, "");
}

TEST_F(StorageTest, ZeroByteFileIsReplacedWithNothingToKeep) {
  const std::string path = PersistentPath(ShellSha256(kName));
  WriteBytes(path, {});
  Controller controller(kName, true, std::string(kPassword));
  EXPECT_FALSE(controller.Load());
  ASSERT_TRUE(controller.Save());
  EXPECT_FALSE(FileExists(path + ".unreadable"));
}

TEST_F(StorageTest, DeleteAndExistsLookAtTheControllersOwnFolder) {
  TemporarySaveDataController<ProgressRecord> temporary(kName, true, std::string(kPassword));
  Controller persistent(kName, true, std::string(kPassword));
  temporary.SetData(Record(7, "temp"));
  ASSERT_TRUE(temporary.Save());
  EXPECT_TRUE(FileExists(TemporaryPath(ShellSha256(kName))));
  EXPECT_TRUE(temporary.Exists());
  EXPECT_FALSE(persistent.Exists());

  EXPECT_TRUE(temporary.Delete());
  EXPECT_FALSE(temporary.Exists());
  // Delete leaves a default record, so a later save writes a default file.
  EXPECT_EQ(temporary.data().level, 1);
  ASSERT_TRUE(temporary.Save());
  TemporarySaveDataController<ProgressRecord> reader(kName, true, std::string(kPassword));
  ASSERT_TRUE(reader.Load());
  EXPECT_EQ(reader.data().name, "");
}

TEST_F(StorageTest, FreshInstallLoadsDefaultsAndWritesNothing) {
  Controller controller(kName, true, std::string(kPassword));
  ControllerEvents events;
  controller.AddEventHandler(&events);
  EXPECT_TRUE(controller.Load());
  EXPECT_EQ(controller.data().level, 1);
  EXPECT_TRUE(events.events.empty());
  EXPECT_FALSE(std::filesystem::exists(PersistentPath("")));
}

// An earlier version's plain file in the old folder is read once, written
// to the persistent folder (encrypted) and removed from the old folder.
TEST_F(StorageTest, OldFolderFileMovesInOnce) {
  const std::string fileName = ShellSha256(kName);
  std::filesystem::create_directories(OldPath(""));
  Testing::WriteText(OldPath(fileName), "{\"level\":9,\"name\":\"from an old version\"}");

  // The backup-style Direct controller does not look at the old folder.
  PersistentSaveDataDirectController<ProgressRecord> direct(kName, true, std::string(kPassword));
  EXPECT_TRUE(direct.Load());
  EXPECT_EQ(direct.data().level, 1);
  EXPECT_FALSE(direct.HasStoredFile());

  Controller controller(kName, true, std::string(kPassword));
  EXPECT_TRUE(controller.HasStoredFile());
  EXPECT_FALSE(controller.Exists());
  ASSERT_TRUE(controller.Load());
  EXPECT_EQ(controller.data().level, 9);
  EXPECT_FALSE(FileExists(OldPath(fileName)));
  std::string plain;
  ASSERT_TRUE(OpenSslDecrypt(PersistentPath(fileName), kPassword, plain));
  EXPECT_EQ(plain, "{\"level\":9,\"name\":\"from an old version\",\"items\":[],\"tutorialDone\":false}");

  // The next run reads the new place; nothing comes back to the old folder.
  controller.data().level = 10;
  ASSERT_TRUE(controller.Save());
  EXPECT_EQ(ReadBack().level, 10);
  EXPECT_FALSE(FileExists(OldPath(fileName)));
}

TEST_F(StorageTest, OldFolderFileStaysWhenItsMoveCannotBeWritten) {
  const std::string fileName = ShellSha256(kName);
  std::filesystem::create_directories(OldPath(""));
  Testing::WriteText(OldPath(fileName), "{\"level\":9}");

  Controller controller(kName, true, std::string(kPassword));
  ControllerEvents events;
  controller.AddEventHandler(&events);
  FreeSpace::SetOverride(0);
  EXPECT_TRUE(controller.Load());
  FreeSpace::ClearOverride();
  EXPECT_EQ(controller.data().level, 9);
  EXPECT_EQ(events.events, std::vector<std::string>{"NotEnoughCapacity"});
  EXPECT_TRUE(FileExists(OldPath(fileName)));
  EXPECT_FALSE(FileExists(PersistentPath(fileName)));

  // Tried again at the next load, which can write.
  Restart();
  Controller again(kName, true, std::string(kPassword));
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.data().level, 9);
  EXPECT_FALSE(FileExists(OldPath(fileName)));
  EXPECT_TRUE(FileExists(PersistentPath(fileName)));
}

}  // namespace
}  // namespace Velmo::StorageTests
