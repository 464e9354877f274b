#include "framework/game/velmo_save_data.h"

#include <utility>
#include <vector>

#include "framework/config/game_config.h"
#include "framework/storage/local_save.h"

namespace Velmo::Game {
namespace {

constexpr std::string_view kBackupSuffix = "_backup";

std::string BackupName(const std::string& name) { return name + std::string(kBackupSuffix); }

}  // namespace

VelmoSaveImmutableDataController::VelmoSaveImmutableDataController()
    : PersistentSaveDataController(GameConfig::Get().ImmutableSaveName, true, GameConfig::Get().FrameworkSavePassword) {
}

VelmoSaveImmutableDataBackupController::VelmoSaveImmutableDataBackupController()
    : PersistentSaveDataDirectController(BackupName(GameConfig::Get().ImmutableSaveName), true,
                                         GameConfig::Get().FrameworkSavePassword) {}

VelmoSaveMutableDataController::VelmoSaveMutableDataController()
    : PersistentSaveDataController(GameConfig::Get().MutableSaveName, true, GameConfig::Get().FrameworkSavePassword) {}

bool VelmoSaveMutableDataController::Delete() {
  bool removed = true;
  for (const GameSaveDataInfo& info : data().gameSaveDataInfos) {
    removed = static_cast<bool>(Storage::PersistentSave::Delete(info.fileName)) && removed;
  }
  return PersistentSaveDataController::Delete() && removed;
}

VelmoSaveMutableDataBackupController::VelmoSaveMutableDataBackupController()
    : PersistentSaveDataDirectController(BackupName(GameConfig::Get().MutableSaveName), true,
                                         GameConfig::Get().FrameworkSavePassword) {}

VelmoSaveImmutableDataObject& VelmoSaveData::immutableData() {
  VelmoSaveData& self = instance();
  if (!self._isImmutableDataLoaded) LoadImmutableData();
  return self._immutableDataController.data();
}

VelmoSaveMutableDataObject& VelmoSaveData::mutableData() {
  VelmoSaveData& self = instance();
  // A record that could not be read is tried again on the next access, but
  // not over a change held in memory that could not be stored: that load
  // would swap in a default record and drop the entry of a typed save
  // already on disk, and the next save of the type would write another.
  if (!self._isMutableDataLoaded && !self._hasUnsavedMutableData) LoadMutableData();
  return self._mutableDataController.data();
}

bool VelmoSaveData::SaveImmutableData(std::string playerID, std::string commonKey, REGISTER_TYPE registerType) {
  VelmoSaveImmutableDataObject& record = immutableData();
  record.playerID = std::move(playerID);
  record.commonKey = std::move(commonKey);
  record.registerType = registerType;
  VelmoSaveData& self = instance();
  return self.SavePair(self._immutableDataController, self._buckUpImmutableDataController);
}

bool VelmoSaveData::LoadImmutableData() {
  VelmoSaveData& self = instance();
  return self.LoadPair(self._immutableDataController, self._buckUpImmutableDataController, self._isImmutableDataLoaded);
}

bool VelmoSaveData::LoadMutableData() {
  VelmoSaveData& self = instance();
  const bool loaded =
      self.LoadPair(self._mutableDataController, self._buckUpMutableDataController, self._isMutableDataLoaded);
  // A record read from the files replaces any change that was not stored.
  if (loaded) self._hasUnsavedMutableData = false;
  return loaded;
}

bool VelmoSaveData::SaveMutableData() {
  VelmoSaveData& self = instance();
  // The record held is the one saved. Going through mutableData() would
  // load a record that is not marked loaded once more, and with both files
  // unreadable that load swaps in a fresh default record: the change made
  // just before would be lost and an empty registry written.
  if (!self._mutableDataController.hasData()) LoadMutableData();
  const bool saved = self.SavePair(self._mutableDataController, self._buckUpMutableDataController);
  // The main file now holds the record, so there is nothing left to load.
  if (saved) self._isMutableDataLoaded = true;
  self._hasUnsavedMutableData = !saved;
  return saved;
}

void VelmoSaveData::DeleteMutableData() {
  mutableData();
  VelmoSaveData& self = instance();
  self._mutableDataController.Delete();
  self._buckUpMutableDataController.Delete();
}

bool VelmoSaveData::CopyImmutableToMutable() {
  VelmoSaveImmutableDataObject& immutable = immutableData();
  if (immutable.gameSaveDataInfos.empty()) return true;
  mutableData().gameSaveDataInfos = immutable.gameSaveDataInfos;
  std::vector<GameSaveDataInfo> moved = std::move(immutable.gameSaveDataInfos);
  immutable.gameSaveDataInfos.clear();
  // The old list leaves the immutable file only once the mutable file holds
  // it: otherwise a failed write would lose the registry, and with it the
  // app settings record.
  if (!SaveMutableData()) {
    immutable.gameSaveDataInfos = std::move(moved);
    return false;
  }
  VelmoSaveData& self = instance();
  self.SavePair(self._immutableDataController, self._buckUpImmutableDataController);
  return true;
}

template <class T>
bool VelmoSaveData::LoadPair(Storage::SaveDataController<T>& main, Storage::SaveDataController<T>& backup,
                             bool& loaded) {
  std::optional<Storage::SaveError> error;

  // A main file that is gone while its backup is still there is a lost
  // file, not a fresh install (which has neither): the backup's record is
  // adopted and the main file written again from it. A backup that cannot
  // be read there leaves no file to fall back to, so the load fails as it
  // does when both files are unreadable.
  if (!main.HasStoredFile() && backup.Exists()) {
    const bool adopted = backup.Load(error);
    main.SetSharedData(backup.sharedData());
    if (!adopted) {
      if (!RaiseFailedLoad(backup.hashFileName(), *error)) return false;
      RaiseAllFailedLoad();
      return false;
    }
    loaded = true;
    SavePair(main, backup);
    return true;
  }

  if (main.Load(error)) {
    backup.SetSharedData(main.sharedData());
    if (!backup.Exists()) backup.Save();
    loaded = true;
    return true;
  }
  if (!RaiseFailedLoad(main.hashFileName(), *error)) return false;

  std::optional<Storage::SaveError> backupError;
  if (backup.Load(backupError)) {
    loaded = true;
    // The damaged main file is not deleted first: the pair save replaces it
    // atomically, and the file layer keeps its bytes aside, so it is never
    // gone before a good record has been written.
    main.SetSharedData(backup.sharedData());
    SavePair(main, backup);
    return true;
  }
  if (!RaiseFailedLoad(backup.hashFileName(), *backupError)) return false;
  RaiseAllFailedLoad();
  return false;
}

template <class T>
bool VelmoSaveData::SavePair(Storage::SaveDataController<T>& main, Storage::SaveDataController<T>& backup) {
  std::optional<Storage::SaveError> error;
  const bool saved = main.Save(error);
  if (!saved) {
    const bool carryOn =
        error->IsNotEnoughCapacity() ? RaiseNotEnoughCapacity() : RaiseFailedSave(main.hashFileName(), *error);
    if (!carryOn) return false;
  }
  backup.SetSharedData(main.sharedData());
  backup.Save();
  return saved;
}

bool VelmoSaveData::RaiseFailedSave(std::string_view hashFileName, const Storage::SaveError& error) {
  return Storage::NotifyListeners(
      _handlerContainer, [&](IVelmoSaveDataEventHandler& handler) { return handler.FailedSave(hashFileName, error); });
}

bool VelmoSaveData::RaiseFailedLoad(std::string_view hashFileName, const Storage::SaveError& error) {
  return Storage::NotifyListeners(
      _handlerContainer, [&](IVelmoSaveDataEventHandler& handler) { return handler.FailedLoad(hashFileName, error); });
}

bool VelmoSaveData::RaiseAllFailedLoad() {
  return Storage::NotifyListeners(_handlerContainer,
                                  [](IVelmoSaveDataEventHandler& handler) { return handler.AllFailedLoad(); });
}

bool VelmoSaveData::RaiseNotEnoughCapacity() {
  return Storage::NotifyListeners(_handlerContainer,
                                  [](IVelmoSaveDataEventHandler& handler) { return handler.NotEnoughCapacity(); });
}

}  // namespace Velmo::Game
