// The framework records: the backup fall-back, the device id and the move
// of the typed-save registry at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/config/game_config.h"
#include "framework/game/game_save_data.h"
#include "framework/game/velmo_save_data.h"
#include "framework/storage/local_save.h"
#include "framework/storage/persistent_save_data_controller.h"
#include "tests/framework/storage/storage_fixture.h"

namespace Velmo::StorageTests {
namespace {

using Engine::FreeSpace;
using Game::GameConfig;
using Game::GameSaveData;
using Game::GameSaveDataInfo;
using Game::REGISTER_TYPE;
using Game::VelmoSaveData;
using Game::VelmoSaveImmutableDataObject;

std::string MainName() { return ShellSha256(GameConfig::Get().ImmutableSaveName); }
std::string BackupName() { return ShellSha256(GameConfig::Get().ImmutableSaveName + "_backup"); }

// Writes a good immutable record file with the given player id.
void WriteRecordFile(const std::string& fileName, const std::string& playerID) {
  VelmoSaveImmutableDataObject record;
  record.playerID = playerID;
  ASSERT_TRUE(Storage::PersistentSave::SaveEncrypt(fileName, record, GameConfig::Get().FrameworkSavePassword));
}

// "absent", "empty", "damaged", or the player id of the record it holds.
std::string Describe(const std::string& fileName) {
  const std::string path = Storage::PersistentSave::PathOf(fileName);
  if (!FileExists(path)) return "absent";
  if (ReadBytes(path).empty()) return "empty";
  auto read =
      Storage::LocalSave::LoadEncrypt<VelmoSaveImmutableDataObject>(path, GameConfig::Get().FrameworkSavePassword);
  Storage::LocalSaveDirect::ForgetUnreadableMarksForTests();
  if (!read) return "damaged";
  return "'" + read.value.playerID + "'";
}

enum class FileState { Good, Zero, Damaged, Missing };

void Prepare(const std::string& fileName, FileState state, const std::string& playerID) {
  const std::string path = Storage::PersistentSave::PathOf(fileName);
  switch (state) {
    case FileState::Good: WriteRecordFile(fileName, playerID); break;
    case FileState::Zero: WriteBytes(path, {}); break;
    case FileState::Damaged: {
      // A good file cut short, as a torn write leaves it.
      WriteRecordFile(fileName, playerID);
      const std::vector<uint8_t> bytes = ReadBytes(path);
      WriteBytes(path, std::vector<uint8_t>(bytes.begin(), bytes.end() - 7));
      break;
    }
    case FileState::Missing: break;
  }
}

struct PairCase {
  FileState main;
  FileState backup;
  const char* playerID;
  bool loaded;
  std::vector<std::string> events;
  const char* mainAfter;
  const char* backupAfter;
  bool mainKeptAside;
  bool backupKeptAside;
};

std::string Name(FileState state) {
  switch (state) {
    case FileState::Good: return "good";
    case FileState::Zero: return "zero-byte";
    case FileState::Damaged: return "damaged";
    case FileState::Missing: return "missing";
  }
  return "";
}

// Every pairing of the main file's and the backup's state: the record that
// results, what lies on disk afterwards and what the listeners hear.
TEST_F(StorageTest, RecordPairFallsBackToItsBackup) {
  using F = FileState;
  const std::vector<std::string> none;
  const std::vector<std::string> main = {"FailedLoad main"};
  const std::vector<std::string> both = {"FailedLoad main", "FailedLoad backup", "AllFailedLoad"};
  const PairCase cases[] = {
      {F::Good, F::Good, "p-main", true, none, "'p-main'", "'p-backup'", false, false},
      {F::Good, F::Damaged, "p-main", true, none, "'p-main'", "damaged", false, false},
      {F::Good, F::Missing, "p-main", true, none, "'p-main'", "'p-main'", false, false},
      {F::Zero, F::Good, "p-backup", true, main, "'p-backup'", "'p-backup'", false, false},
      {F::Zero, F::Damaged, "", false, both, "empty", "damaged", false, false},
      {F::Zero, F::Missing, "", true, main, "''", "''", false, false},
      {F::Damaged, F::Good, "p-backup", true, main, "'p-backup'", "'p-backup'", true, false},
      {F::Damaged, F::Damaged, "", false, both, "damaged", "damaged", false, false},
      {F::Damaged, F::Missing, "", true, main, "''", "''", true, false},
      // A lost main file is written again from the backup it came from.
      {F::Missing, F::Good, "p-backup", true, none, "'p-backup'", "'p-backup'", false, false},
      {F::Missing, F::Damaged, "", false, {"FailedLoad backup", "AllFailedLoad"}, "absent", "damaged", false, false},
      {F::Missing, F::Missing, "", true, none, "absent", "''", false, false},
  };
  int folder = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("main " + Name(c.main) + ", backup " + Name(c.backup));
    UseFolders("case" + std::to_string(folder++));
    Restart();
    Prepare(MainName(), c.main, "p-main");
    Prepare(BackupName(), c.backup, "p-backup");
    const std::vector<uint8_t> mainBefore = ReadBytes(PersistentPath(MainName()));
    const std::vector<uint8_t> backupBefore = ReadBytes(PersistentPath(BackupName()));

    RecordEvents events;
    events.names = {{MainName(), "main"}, {BackupName(), "backup"}};
    VelmoSaveData::instance().AddEventHandler(&events);
    EXPECT_EQ(VelmoSaveData::LoadImmutableData(), c.loaded);
    EXPECT_EQ(VelmoSaveData::isImmutableDataLoaded(), c.loaded);
    VelmoSaveData::instance().RemoveEventHandler(&events);
    EXPECT_EQ(events.events, c.events);
    // A record that is not loaded is tried again here, with the same result.
    EXPECT_EQ(VelmoSaveData::immutableData().playerID, c.playerID);

    EXPECT_EQ(Describe(MainName()), c.mainAfter);
    EXPECT_EQ(Describe(BackupName()), c.backupAfter);
    EXPECT_EQ(FileExists(PersistentPath(MainName()) + ".unreadable"), c.mainKeptAside);
    EXPECT_EQ(FileExists(PersistentPath(BackupName()) + ".unreadable"), c.backupKeptAside);
    if (c.mainKeptAside) {
      EXPECT_EQ(ReadBytes(PersistentPath(MainName()) + ".unreadable"), mainBefore);
    }
    if (c.backupKeptAside) {
      EXPECT_EQ(ReadBytes(PersistentPath(BackupName()) + ".unreadable"), backupBefore);
    }
  }
}

// With both files unreadable the record is a default one that is tried
// again at every access, and a later save keeps both old files beside the
// new ones instead of destroying them.
TEST_F(StorageTest, BothFilesUnreadableAreKeptWhenTheRecordIsSavedAgain) {
  Prepare(MainName(), FileState::Damaged, "p-main");
  Prepare(BackupName(), FileState::Damaged, "p-backup");
  const std::vector<uint8_t> mainBefore = ReadBytes(PersistentPath(MainName()));
  const std::vector<uint8_t> backupBefore = ReadBytes(PersistentPath(BackupName()));

  RecordEvents events;
  VelmoSaveData::instance().AddEventHandler(&events);
  EXPECT_EQ(VelmoSaveData::playerID(), "");
  EXPECT_EQ(VelmoSaveData::playerID(), "");
  EXPECT_EQ(std::count(events.events.begin(), events.events.end(), "AllFailedLoad"), 2);

  ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-new", "key", REGISTER_TYPE::REGISTER));
  EXPECT_EQ(ReadBytes(PersistentPath(MainName()) + ".unreadable"), mainBefore);
  EXPECT_EQ(ReadBytes(PersistentPath(BackupName()) + ".unreadable"), backupBefore);
  EXPECT_EQ(Describe(MainName()), "'p-new'");
  EXPECT_EQ(Describe(BackupName()), "'p-new'");
  VelmoSaveData::instance().RemoveEventHandler(&events);
  EXPECT_EQ(VelmoSaveData::playerID(), "p-new");
  EXPECT_TRUE(VelmoSaveData::isImmutableDataLoaded());
}

TEST_F(StorageTest, AListenerCanAbandonTheOperation) {
  RecordEvents first;
  RecordEvents second;
  first.names = second.names = {{MainName(), "main"}, {BackupName(), "backup"}};
  first.reply = Game::SaveEventReply::Abandon;

  // An abandoned load does not go on to the backup.
  Prepare(MainName(), FileState::Damaged, "p-main");
  Prepare(BackupName(), FileState::Good, "p-backup");
  VelmoSaveData::instance().AddEventHandler(&first);
  VelmoSaveData::instance().AddEventHandler(&second);
  EXPECT_FALSE(VelmoSaveData::LoadImmutableData());
  EXPECT_EQ(first.events, std::vector<std::string>{"FailedLoad main"});
  EXPECT_TRUE(second.events.empty());
  EXPECT_FALSE(VelmoSaveData::isImmutableDataLoaded());
  EXPECT_EQ(Describe(BackupName()), "'p-backup'");

  // An abandoned save skips the backup write: the backup keeps its record.
  // (The fault stops the main file's write only.)
  VelmoSaveData::instance().ClearEventHandler();
  ASSERT_TRUE(VelmoSaveData::LoadImmutableData());
  VelmoSaveData::instance().AddEventHandler(&first);
  VelmoSaveData::instance().AddEventHandler(&second);
  first.events.clear();
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::StopBeforeRename);
  EXPECT_FALSE(VelmoSaveData::SaveImmutableData("p-new", "key", REGISTER_TYPE::INHERITANCE));
  EXPECT_EQ(first.events, std::vector<std::string>{"FailedSave main"});
  EXPECT_TRUE(second.events.empty());
  EXPECT_EQ(Describe(MainName()), "'p-backup'");
  EXPECT_EQ(Describe(BackupName()), "'p-backup'");

  // Without it the backup is written whatever became of the main file.
  VelmoSaveData::instance().RemoveEventHandler(&first);
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::StopBeforeRename);
  EXPECT_FALSE(VelmoSaveData::SaveImmutableData("p-new", "key", REGISTER_TYPE::INHERITANCE));
  EXPECT_EQ(second.events, std::vector<std::string>{"FailedSave main"});
  EXPECT_EQ(Describe(MainName()), "'p-backup'");
  EXPECT_EQ(Describe(BackupName()), "'p-new'");
  VelmoSaveData::instance().ClearEventHandler();
}

TEST_F(StorageTest, FreshInstallWritesOnlyTheBackupOfTheDefaultRecord) {
  RecordEvents events;
  VelmoSaveData::instance().AddEventHandler(&events);
  const VelmoSaveImmutableDataObject& record = VelmoSaveData::immutableData();
  EXPECT_EQ(record.playerID, "");
  EXPECT_EQ(record.commonKey, "");
  EXPECT_EQ(record.registerType, REGISTER_TYPE::NONE);
  EXPECT_TRUE(events.events.empty());
  EXPECT_EQ(Describe(MainName()), "absent");
  EXPECT_EQ(Describe(BackupName()), "''");
  VelmoSaveData::instance().RemoveEventHandler(&events);
}

TEST_F(StorageTest, FailedPairSaveIsReportedAndLeavesThePreviousFiles) {
  ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-old", "key", REGISTER_TYPE::REGISTER));
  RecordEvents events;
  VelmoSaveData::instance().AddEventHandler(&events);
  FreeSpace::SetOverride(0);
  EXPECT_FALSE(VelmoSaveData::SaveImmutableData("p-new", "key", REGISTER_TYPE::INHERITANCE));
  FreeSpace::ClearOverride();
  EXPECT_EQ(events.events, std::vector<std::string>{"NotEnoughCapacity"});
  VelmoSaveData::instance().RemoveEventHandler(&events);

  Restart();
  EXPECT_EQ(VelmoSaveData::playerID(), "p-old");
}

bool IsLowerHex64(const std::string& text) {
  return text.size() == 64 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

TEST_F(StorageTest, DeviceIdIsMadeOnceAndStoredWithTheNextSave) {
  const std::string first = VelmoSaveData::immutableData().deviceID();
  EXPECT_TRUE(IsLowerHex64(first)) << first;
  EXPECT_EQ(VelmoSaveData::immutableData().deviceID(), first);

  // Not saved yet: the next run makes another one.
  Restart();
  const std::string second = VelmoSaveData::immutableData().deviceID();
  EXPECT_TRUE(IsLowerHex64(second));
  EXPECT_NE(second, first);

  ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-1", "key", REGISTER_TYPE::REGISTER));
  Restart();
  EXPECT_EQ(VelmoSaveData::immutableData().deviceID(), second);
  EXPECT_EQ(VelmoSaveData::immutableData()._deviceID, second);
}

// Earlier versions kept the typed-save registry in the immutable record; at
// start-up it moves to the mutable one, and the app settings record is found
// through it.
TEST_F(StorageTest, CopyImmutableToMutableMovesTheOldRegistryOnce) {
  SettingsRecord settings;
  settings.bgmVolume = 9;
  const std::string fileName = std::string(64, 'c');
  ASSERT_TRUE(GameSaveData::SaveEncrypt(fileName, settings, "settings-pwd"));
  VelmoSaveData::immutableData().gameSaveDataInfos = {{"StorageTests.Settings+DataObject", fileName}};
  ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-1", "key", REGISTER_TYPE::REGISTER));

  Restart();
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>("settings-pwd").bgmVolume, 5);
  ASSERT_TRUE(VelmoSaveData::CopyImmutableToMutable());
  EXPECT_TRUE(VelmoSaveData::immutableData().gameSaveDataInfos.empty());

  Restart();
  EXPECT_TRUE(VelmoSaveData::immutableData().gameSaveDataInfos.empty());
  EXPECT_EQ(VelmoSaveData::immutableData().playerID, "p-1");
  EXPECT_EQ(VelmoSaveData::mutableData().gameSaveDataInfos,
            (std::vector<GameSaveDataInfo>{{"StorageTests.Settings+DataObject", fileName}}));
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>("settings-pwd").bgmVolume, 9);
  // Nothing left to move: the registry stays as it is.
  VelmoSaveData::mutableData().gameSaveDataInfos.push_back({"Other", std::string(64, 'd')});
  ASSERT_TRUE(VelmoSaveData::CopyImmutableToMutable());
  EXPECT_EQ(VelmoSaveData::mutableData().gameSaveDataInfos.size(), 2u);
}

TEST_F(StorageTest, CopyImmutableToMutableKeepsTheOldRegistryWhenTheMoveCannotBeStored) {
  const std::vector<GameSaveDataInfo> registry = {{"StorageTests.Settings+DataObject", std::string(64, 'c')}};
  VelmoSaveData::immutableData().gameSaveDataInfos = registry;
  ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-1", "key", REGISTER_TYPE::REGISTER));
  ASSERT_TRUE(VelmoSaveData::SaveMutableData());
  Restart();

  // The mutable main file keeps its old, empty registry; the writes after
  // it (its backup, the immutable pair) would succeed.
  Engine::FileSystem::SetWriteFaultForTests(Engine::WriteFault::StopBeforeRename);
  EXPECT_FALSE(VelmoSaveData::CopyImmutableToMutable());
  EXPECT_EQ(VelmoSaveData::immutableData().gameSaveDataInfos, registry);

  // The registry was not lost: the next start moves it.
  Restart();
  EXPECT_EQ(VelmoSaveData::immutableData().gameSaveDataInfos, registry);
  ASSERT_TRUE(VelmoSaveData::CopyImmutableToMutable());
  Restart();
  EXPECT_EQ(VelmoSaveData::mutableData().gameSaveDataInfos, registry);
  EXPECT_TRUE(VelmoSaveData::immutableData().gameSaveDataInfos.empty());
}

// A damaged mutable main file with a good backup brings the registry back,
// so the app settings record is found again.
TEST_F(StorageTest, DamagedRegistryFileIsRestoredFromItsBackup) {
  SettingsRecord settings;
  settings.language = "kr";
  ASSERT_TRUE(GameSaveData::SaveEncrypt(settings, "settings-pwd"));
  const std::string mainPath = PersistentPath(ShellSha256(GameConfig::Get().MutableSaveName));
  ASSERT_TRUE(FileExists(mainPath));
  WriteBytes(mainPath, std::vector<uint8_t>(48, 0x5a));

  Restart();
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>("settings-pwd").language, "kr");
  Restart();
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>("settings-pwd").language, "kr");
}

// With both registry files unreadable the registry is a default record in
// memory; the entry put into it just before it is saved is what reaches
// the disk, whether it comes from the first typed save or from the move of
// an old registry at start-up.
TEST_F(StorageTest, RegistrySavedOverTwoUnreadableFilesSurvivesARestart) {
  constexpr std::string_view kPassword = "settings-pwd";
  SettingsRecord settings;
  settings.bgmVolume = 9;
  for (const bool movedAtStartUp : {false, true}) {
    SCOPED_TRACE(movedAtStartUp ? "registry moved at start-up" : "first typed save");
    UseFolders(movedAtStartUp ? "moved" : "typed");
    Restart();
    if (movedAtStartUp) {
      const std::string fileName = std::string(64, 'c');
      ASSERT_TRUE(GameSaveData::SaveEncrypt(fileName, settings, kPassword));
      VelmoSaveData::immutableData().gameSaveDataInfos = {{std::string(SettingsRecord::kSaveTypeName), fileName}};
      ASSERT_TRUE(VelmoSaveData::SaveImmutableData("p-1", "key", REGISTER_TYPE::REGISTER));
    }
    WriteBytes(PersistentPath(ShellSha256(GameConfig::Get().MutableSaveName)), std::vector<uint8_t>(48, 0x5a));
    WriteBytes(PersistentPath(ShellSha256(GameConfig::Get().MutableSaveName + "_backup")),
               std::vector<uint8_t>(48, 0xa5));
    Restart();

    if (movedAtStartUp) {
      ASSERT_TRUE(VelmoSaveData::CopyImmutableToMutable());
    } else {
      ASSERT_TRUE(GameSaveData::SaveEncrypt(settings, kPassword));
    }
    Restart();
    EXPECT_EQ(VelmoSaveData::mutableData().gameSaveDataInfos.size(), 1u);
    EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).bgmVolume, 9);
  }
}

// Both registry files unreadable and no room for the registry: the entry of
// the first save is held in memory, so every later save of the type writes
// the same one file instead of a new one each time, and the first save
// that can store the registry lists that file.
TEST_F(StorageTest, FailedRegistrySavesOverTwoUnreadableFilesKeepTheHeldEntry) {
  constexpr std::string_view kPassword = "settings-pwd";
  const std::string mainName = ShellSha256(GameConfig::Get().MutableSaveName);
  const std::string backupName = ShellSha256(GameConfig::Get().MutableSaveName + "_backup");
  WriteBytes(PersistentPath(mainName), std::vector<uint8_t>(48, 0x5a));
  WriteBytes(PersistentPath(backupName), std::vector<uint8_t>(48, 0xa5));
  Restart();
  auto recordFiles = [&] {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(PersistentPath("x")).parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name.size() == 64 && name != mainName && name != backupName) names.push_back(name);
    }
    return names;
  };

  RecordEvents events;
  VelmoSaveData::instance().AddEventHandler(&events);
  FreeSpace::SetOverride(64);
  SettingsRecord settings;
  for (int32_t volume = 1; volume <= 5; ++volume) {
    settings.bgmVolume = volume;
    EXPECT_FALSE(GameSaveData::SaveEncrypt(settings, kPassword));
  }
  FreeSpace::ClearOverride();
  const std::vector<GameSaveDataInfo> listed = VelmoSaveData::mutableData().gameSaveDataInfos;
  EXPECT_EQ(recordFiles().size(), 1u);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(recordFiles(), std::vector<std::string>{listed[0].fileName});
  // The load was tried once; after that the held record was kept.
  EXPECT_EQ(std::count(events.events.begin(), events.events.end(), "AllFailedLoad"), 1)
      << testing::PrintToString(events.events);

  settings.bgmVolume = 6;
  EXPECT_TRUE(GameSaveData::SaveEncrypt(settings, kPassword));
  VelmoSaveData::instance().RemoveEventHandler(&events);
  EXPECT_EQ(recordFiles(), std::vector<std::string>{listed[0].fileName});
  Restart();
  EXPECT_EQ(VelmoSaveData::mutableData().gameSaveDataInfos, listed);
  EXPECT_EQ(GameSaveData::LoadEncrypt<SettingsRecord>(kPassword).bgmVolume, 6);
}

TEST_F(StorageTest, DeleteMutableDataRemovesTheTypedSavesAndThePair) {
  ASSERT_TRUE(GameSaveData::SaveEncrypt(SettingsRecord{}, "settings-pwd"));
  const std::string typed = VelmoSaveData::mutableData().gameSaveDataInfos.at(0).fileName;
  VelmoSaveData::DeleteMutableData();
  EXPECT_FALSE(FileExists(PersistentPath(typed)));
  EXPECT_FALSE(FileExists(PersistentPath(ShellSha256(GameConfig::Get().MutableSaveName))));
  EXPECT_FALSE(FileExists(PersistentPath(ShellSha256(GameConfig::Get().MutableSaveName + "_backup"))));
  EXPECT_TRUE(VelmoSaveData::mutableData().gameSaveDataInfos.empty());
}

}  // namespace
}  // namespace Velmo::StorageTests
