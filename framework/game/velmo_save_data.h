// VelmoSaveData keeps the player's identity on the device and the typed-save
// registry in two encrypted records, each with a backup file beside it. A
// record is loaded on its first access in a run, falling back to its backup
// when the main file cannot be read or is lost, and is kept until the
// process ends.
// Main thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/game/velmo_save_data_event_handler.h"
#include "framework/game/velmo_save_data_objects.h"
#include "framework/storage/persistent_save_data_controller.h"
#include "framework/util/singleton.h"

namespace Velmo::Game {

class VelmoSaveImmutableDataController : public Storage::PersistentSaveDataController<VelmoSaveImmutableDataObject> {
 public:
  using PersistentSaveDataController::PersistentSaveDataController;
  // Under the configured name, encrypted with the framework password.
  VelmoSaveImmutableDataController();
};

class VelmoSaveImmutableDataBackupController
    : public Storage::PersistentSaveDataDirectController<VelmoSaveImmutableDataObject> {
 public:
  using PersistentSaveDataDirectController::PersistentSaveDataDirectController;
  // The configured name followed by "_backup", same password.
  VelmoSaveImmutableDataBackupController();
};

class VelmoSaveMutableDataController : public Storage::PersistentSaveDataController<VelmoSaveMutableDataObject> {
 public:
  using PersistentSaveDataController::PersistentSaveDataController;
  VelmoSaveMutableDataController();
  // Also removes every typed save the registry lists.
  bool Delete() override;
};

class VelmoSaveMutableDataBackupController
    : public Storage::PersistentSaveDataDirectController<VelmoSaveMutableDataObject> {
 public:
  using PersistentSaveDataDirectController::PersistentSaveDataDirectController;
  VelmoSaveMutableDataBackupController();
};

class VelmoSaveData : public Util::Singleton<VelmoSaveData> {
 public:
  VelmoSaveData() = default;

  // The records; the first access in a run loads the pair.
  static VelmoSaveImmutableDataObject& immutableData();
  static VelmoSaveMutableDataObject& mutableData();
  static const std::string& playerID() { return immutableData().playerID; }

  // Stores the identity given at registration or transfer and saves the
  // pair. False when the main file was not written.
  static bool SaveImmutableData(std::string playerID, std::string commonKey, REGISTER_TYPE registerType);
  // Load one pair with the backup fall-back. False when the record is not
  // loaded: both files failed, or a listener abandoned the load.
  static bool LoadImmutableData();
  static bool LoadMutableData();
  // Saves the mutable pair (the typed-save registry changed): the record
  // held in memory, loaded first only when none is held yet. False when
  // the main file was not written.
  static bool SaveMutableData();
  // The mutable record holds a change that its main file does not: the
  // last save of it failed. Typed saves then store it again.
  static bool hasUnsavedMutableData() { return instance()._hasUnsavedMutableData; }
  // Removes every listed typed save, then the mutable file and its backup.
  static void DeleteMutableData();
  // Start-up: moves a typed-save registry that earlier versions kept in the
  // immutable record into the mutable one. False when there was one and it
  // could not be stored; the immutable record then keeps it for next time.
  static bool CopyImmutableToMutable();

  static bool isImmutableDataLoaded() { return instance()._isImmutableDataLoaded; }
  static bool isMutableDataLoaded() { return instance()._isMutableDataLoaded; }

  void AddEventHandler(IVelmoSaveDataEventHandler* handler) { _handlerContainer.Add(handler); }
  void RemoveEventHandler(IVelmoSaveDataEventHandler* handler) { _handlerContainer.Remove(handler); }
  void ClearEventHandler() { _handlerContainer.clear(); }

 private:
  template <class T>
  bool LoadPair(Storage::SaveDataController<T>& main, Storage::SaveDataController<T>& backup, bool& loaded);
  template <class T>
  bool SavePair(Storage::SaveDataController<T>& main, Storage::SaveDataController<T>& backup);

  bool RaiseFailedSave(std::string_view hashFileName, const Storage::SaveError& error);
  bool RaiseFailedLoad(std::string_view hashFileName, const Storage::SaveError& error);
  bool RaiseAllFailedLoad();
  bool RaiseNotEnoughCapacity();

  VelmoSaveImmutableDataController _immutableDataController;
  VelmoSaveImmutableDataBackupController _buckUpImmutableDataController;
  VelmoSaveMutableDataController _mutableDataController;
  VelmoSaveMutableDataBackupController _buckUpMutableDataController;
  VelmoSaveDataEventHandlerContainer _handlerContainer;
  bool _isImmutableDataLoaded = false;
  bool _isMutableDataLoaded = false;
  bool _hasUnsavedMutableData = false;
};

}  // namespace Velmo::Game
