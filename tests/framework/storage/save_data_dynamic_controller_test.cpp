// Typed saves: one record per type under a random file name kept in the
// registry of the mutable framework record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/game/game_save_data.h"
#include "framework/game/velmo_save_data.h"
#include "tests/framework/storage/storage_fixture.h"

namespace Velmo::StorageTests {
namespace {

using Engine::FileSystem;
using Engine::FreeSpace;
using Engine::WriteFault;
using Game::GameSaveData;
using Game::GameSaveDataInfo;
using Game::GameTemporarySaveData;
using Game::VelmoSaveData;

constexpr std::string_view kPassword = "settings-pwd";
// Compared with the typeName of an entry and pushed into the registry by hand further down, so it
// must equal the key that GameSaveData forms for SettingsRecord.
constexpr std::string_view kSettingsKey = "StorageTests.Settings+DataObject";

// This is the live list inside the mutable record, not a copy. A test that wants to compare before
// and after must copy it, and an index into it is good only after a check of its size.
std::vector<GameSaveDataInfo>& Registry() { return VelmoSaveData::mutableData().gameSaveDataInfos; }

// The length is tested first, so an empty name fails although all_of is true for an empty range.
// Upper-case digits fail too.
bool IsHexName(const std::string& name) {
  return name.size() == 64 &&
         std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

SettingsRecord Settings(int32_t volume, std::string language) {
  SettingsRecord record;
  record.bgmVolume = volume;
  record.language = std::move(language);
  return record;
}

TEST_F(StorageTest, TypedSaveRegistersOnceReusesItsNameAndForgetsItOnDelete) {
  EXPECT_FALSE(GameSaveData::Exists<SettingsRecord>());
  // With nothing registered the load gives a default record, whose volume is 5. The tests save
  // other volumes where they must tell stored values from defaults.
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).bgmVolume, 5);

  ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(8, "kr"), kPassword));
  ASSERT_EQ(Registry().size(), 1u);
  EXPECT_EQ(Registry()[0].typeName, kSettingsKey);
  // A copy, because the delete below empties the list while this name is still needed for the
  // comparisons after it.
  const std::string first = Registry()[0].fileName;
  EXPECT_TRUE(IsHexName(first)) << first;
  std::string plain;
  ASSERT_TRUE(OpenSslDecrypt(PersistentPath(first), kPassword, plain));
  EXPECT_EQ(plain, "{\"bgmVolume\":8,\"language\":\"kr\"}");

  ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(2, "jp"), kPassword));
  ASSERT_EQ(Registry().size(), 1u);
  // The second save of a type finds its entry and writes over the same file, so the registry
  // neither grows nor changes its name.
  EXPECT_EQ(Registry()[0].fileName, first);
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).language, "jp");
  EXPECT_TRUE(GameSaveData::Exists<SettingsRecord>());

  // Deleting by type takes away both the entry and the file, and each is checked on its own.
  GameSaveData::Delete<SettingsRecord>();
  EXPECT_TRUE(Registry().empty());
  EXPECT_FALSE(FileExists(PersistentPath(first)));
  EXPECT_FALSE(GameSaveData::Exists<SettingsRecord>());

  ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(3, "kr"), kPassword));
  ASSERT_EQ(Registry().size(), 1u);
  // The name is made anew and not derived from the type, so a save after a delete lands in a
  // different file.
  EXPECT_NE(Registry()[0].fileName, first);
}

TEST_F(StorageTest, TypedSaveRegistrySurvivesARestart) {
  ProgressRecord progress;
  progress.level = 12;
  ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(9, "kr"), kPassword));
  // Saved second, so it becomes entry 1 behind the settings at entry 0, the order the checks below
  // rely on. This form takes no password.
  ASSERT_TRUE(GameSaveData::Save(progress));

  Restart();
  // The file names are random, so after the restart these loads can find their files only through
  // the registry that was stored on disk.
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).bgmVolume, 9);
  EXPECT_EQ(GameSaveData::Load<ProgressRecord>().level, 12);
  ASSERT_EQ(Registry().size(), 2u);
  EXPECT_EQ(Registry()[0].typeName, kSettingsKey);
  EXPECT_EQ(Registry()[1].typeName, "StorageTests.ProgressRecord");
  // The plain typed save is plain JSON on disk.
  EXPECT_EQ(Testing::ReadText(PersistentPath(Registry()[1].fileName)),
            "{\"level\":12,\"name\":\"\",\"items\":[],\"tutorialDone\":false}");
}

struct TypedWriteFailure {
  const char* name;
  bool registeredBefore;
  // Empty means that free space is not overridden. Zero is a real value here: the first row sets
  // it to leave no room at all.
  std::optional<uint64_t> freeBytes;
  WriteFault fault;
  // "FailedSave <new name>", "FailedSave " (no name made) or "NotEnoughCapacity".
  const char* event;
};

// A typed save whose write fails leaves the registry as it was: a first
// write registers nothing, and the listeners are told.
TEST_F(StorageTest, FailedTypedWriteLeavesTheRegistryAsItWas) {
  const TypedWriteFailure cases[] = {
      {"first write, no space", false, 0, WriteFault::None, "NotEnoughCapacity"},
      {"first write, interrupted", false, std::nullopt, WriteFault::StopBeforeRename, "FailedSave <new>"},
      {"later write, interrupted", true, std::nullopt, WriteFault::StopBeforeRename, "FailedSave "},
  };
  int folder = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own folder, case0 to case2, and the restart comes after the switch so
    // that no registry in memory carries over from the case before.
    UseFolders("case" + std::to_string(folder++));
    Restart();
    if (c.registeredBefore) {
      ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(1, "kr"), kPassword));
    }
    // Copied by value on purpose: a reference would follow the live list, and the comparisons
    // below would test it against itself.
    const std::vector<GameSaveDataInfo> before = Registry();

    // Made and attached after the preparing save, so the single event expected below can come only
    // from the save that fails.
    ControllerEvents events;
    GameSaveData::controller().AddEventHandler(&events);
    if (c.freeBytes) FreeSpace::SetOverride(*c.freeBytes);
    FileSystem::SetWriteFaultForTests(c.fault);
    EXPECT_FALSE(GameSaveData::SaveEncrypt(Settings(4, "jp"), kPassword));
    // Both the override and the fault are lifted before the checks, so the restart and the loads
    // below run under normal conditions.
    FreeSpace::ClearOverride();
    FileSystem::SetWriteFaultForTests(WriteFault::None);

    ASSERT_EQ(events.events.size(), 1u);
    // A new random name cannot stand in the table. The 11 characters of "FailedSave " are cut off
    // and the rest is checked for its form only, then used to see that no such file was left.
    if (std::string(c.event) == "FailedSave <new>") {
      const std::string name = events.events[0].substr(std::string("FailedSave ").size());
      EXPECT_TRUE(IsHexName(name)) << events.events[0];
      EXPECT_FALSE(FileExists(PersistentPath(name)));
    } else {
      // An exact match, so the trailing space of "FailedSave " counts: a type already registered
      // makes no new name to report.
      EXPECT_EQ(events.events[0], c.event);
    }
    EXPECT_EQ(Registry(), before);
    Restart();
    // The first comparison looks at memory, this one at what a new run reads from disk.
    EXPECT_EQ(Registry(), before);
    // The volume 4 of the failed save must not show up: the registered case still gives its
    // earlier 1, the others the default 5.
    EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).bgmVolume, c.registeredBefore ? 1 : 5);
  }
}

// The disk fills up between the record's file and the registry that lists
// it. Until the registry is stored, saves of the type report failure; the
// first one that can store it makes the record findable after a restart.
TEST_F(StorageTest, TypedSaveStoresARegistryThatCouldNotBeStoredBefore) {
  // Listens on the framework record and not on the typed controller, because here the write that
  // fails is that of the registry.
  RecordEvents recordEvents;
  VelmoSaveData::instance().AddEventHandler(&recordEvents);
  // Room for the record's 32 cipher bytes, not for the registry's 144.
  FreeSpace::SetOverride(64);
  // The settings text is 31 characters, padded to 32 bytes, and fits into 64. The result is still
  // false, since a save counts only when the registry is stored as well.
  EXPECT_FALSE(GameSaveData::SaveEncrypt(Settings(8, "kr"), kPassword));
  ASSERT_EQ(Registry().size(), 1u);
  EXPECT_TRUE(FileExists(PersistentPath(Registry()[0].fileName)));
  EXPECT_EQ(recordEvents.events, std::vector<std::string>{"NotEnoughCapacity"});

  // The type is already listed in memory, yet the save tries to store the registry again and fails
  // again, which gives the second event.
  EXPECT_FALSE(GameSaveData::SaveEncrypt(Settings(7, "kr"), kPassword));
  EXPECT_EQ(recordEvents.events, (std::vector<std::string>{"NotEnoughCapacity", "NotEnoughCapacity"}));

  FreeSpace::ClearOverride();
  EXPECT_TRUE(GameSaveData::SaveEncrypt(Settings(6, "jp"), kPassword));
  // The listener is a local object on a shared instance, so it is taken off once its events have
  // been checked.
  VelmoSaveData::instance().RemoveEventHandler(&recordEvents);
  Restart();
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).bgmVolume, 6);
  // Once stored, a save writes the record's file only.
  FreeSpace::SetOverride(64);
  // Again 32 bytes against 64 free. Success shows that the registry's 144 bytes were not written
  // again.
  EXPECT_TRUE(GameSaveData::SaveEncrypt(Settings(2, "jp"), kPassword));
}

TEST_F(StorageTest, UnreadableTypedSaveGivesDefaultsAndIsKeptWhenReplaced) {
  ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(8, "kr"), kPassword));
  const std::string fileName = Registry()[0].fileName;
  // Taken before the failed load, to be compared with the file after it and with the kept copy
  // after the replacement.
  const std::vector<uint8_t> good = ReadBytes(PersistentPath(fileName));

  Restart();
  ControllerEvents events;
  GameSaveData::controller().AddEventHandler(&events);
  // The wrong password fails like a damaged file, and the file stays.
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>("wrong-passwd").bgmVolume, 5);
  // The event carries the random file name, which says nothing of the record, so the type name is
  // checked beside it.
  EXPECT_EQ(events.events, std::vector<std::string>{"FailedLoad " + fileName});
  EXPECT_EQ(events.typeNames, std::vector<std::string>{std::string(kSettingsKey)});
  EXPECT_EQ(ReadBytes(PersistentPath(fileName)), good);

  // What the app does next: it writes its default-based record back. The
  // unreadable bytes are kept beside the file first.
  ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(5, ""), "wrong-passwd"));
  EXPECT_EQ(ReadBytes(PersistentPath(fileName) + ".unreadable"), good);
}

TEST_F(StorageTest, TypedSaveOfAnEarlierVersionIsReadFromTheOldFolderUntilRewritten) {
  const std::string fileName = std::string(64, 'a');
  // The entry is made by hand, as no save has run. Without it the typed load would have no file
  // name to look for in the old folder.
  Registry().push_back({std::string(kSettingsKey), fileName});
  // Pushing the entry changed memory only; this stores it.
  ASSERT_TRUE(VelmoSaveData::SaveMutableData());
  std::filesystem::create_directories(OldPath(""));
  Testing::WriteText(OldPath(fileName), "{\"bgmVolume\":7,\"language\":\"old\"}");

  // Read as plain JSON whatever the call asks for; nothing is moved.
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).language, "old");
  EXPECT_TRUE(FileExists(OldPath(fileName)));
  EXPECT_FALSE(FileExists(PersistentPath(fileName)));

  // The rewrite keeps the registered name but goes to the persistent folder, encrypted, and
  // removes the old file, so only one copy is left to read.
  ASSERT_TRUE(GameSaveData::SaveEncrypt(Settings(6, "new"), kPassword));
  EXPECT_FALSE(FileExists(OldPath(fileName)));
  std::string plain;
  ASSERT_TRUE(OpenSslDecrypt(PersistentPath(fileName), kPassword, plain));
  EXPECT_EQ(plain, "{\"bgmVolume\":6,\"language\":\"new\"}");
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).language, "new");
}

TEST_F(StorageTest, TemporaryTypedSavesLieInTheTemporaryFolder) {
  ASSERT_TRUE(GameTemporarySaveData::SaveEncrypt(Settings(4, "kr"), kPassword));
  // Temporary typed saves are listed in the same registry as persistent ones; only the folder of
  // the file differs.
  ASSERT_EQ(Registry().size(), 1u);
  EXPECT_TRUE(FileExists(TemporaryPath(Registry()[0].fileName)));
  EXPECT_FALSE(FileExists(PersistentPath(Registry()[0].fileName)));
  EXPECT_EQ(GameTemporarySaveData::LoadEncrypt<SettingsRecord>(kPassword).bgmVolume, 4);
}

TEST_F(StorageTest, FileNameFormsBypassTheRegistry) {
  // The caller picks the name here, so a save, look, load and delete by name work while the
  // registry stays empty.
  const std::string fileName = std::string(64, 'b');
  ASSERT_TRUE(GameSaveData::SaveEncrypt(fileName, Settings(3, "x"), kPassword));
  EXPECT_TRUE(Registry().empty());
  EXPECT_TRUE(GameSaveData::Exists(fileName));
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(fileName, kPassword).bgmVolume, 3);
  EXPECT_TRUE(GameSaveData::Delete(fileName));
  EXPECT_FALSE(GameSaveData::Exists(fileName));
}

}  // namespace
}  // namespace Velmo::StorageTests
