// Save controllers of the persistent folder. PersistentSaveDataController
// also moves in, on load, a file that an earlier app version left in the
// old persistent folder; the Direct form looks at the persistent folder
// only (the backup files use it).
#pragma once

#include "framework/storage/save_data_controller.h"

namespace Velmo::Storage {

template <SaveRecord T>
class PersistentSaveDataController : public FolderSaveDataController<T, SaveFolder::Persistent> {
  using Base = FolderSaveDataController<T, SaveFolder::Persistent>;

 public:
  using Base::Base;

  bool HasStoredFile() override { return this->Exists() || PersistentSaveOld::Exists(this->_hashFileName); }

 protected:
  SaveStatus ExecuteLoad() override { return LoadMovingOldFile(std::nullopt); }
  SaveStatus ExecuteLoadEncrypt(std::string_view password) override { return LoadMovingOldFile(password); }

 private:
  // Earlier versions wrote plain JSON, also for records that are encrypted
  // now. The old file is removed only once the record has been written to
  // its new place, so a failed write loses nothing and the move is tried
  // again at the next load.
  SaveStatus LoadMovingOldFile(std::optional<std::string_view> password) {
    if (!PersistentSaveOld::Exists(this->_hashFileName)) return this->ReadRecord(password);
    SaveResult<T> old = PersistentSaveOld::Load<T>(this->_hashFileName);
    if (!old) return old.status;
    this->_saveData = std::make_shared<T>(std::move(old.value));
    if (this->Save()) PersistentSaveOld::Delete(this->_hashFileName);
    return SaveStatus::Ok();
  }
};

template <SaveRecord T>
class PersistentSaveDataDirectController : public FolderSaveDataController<T, SaveFolder::Persistent> {
 public:
  using FolderSaveDataController<T, SaveFolder::Persistent>::FolderSaveDataController;
};

}  // namespace Velmo::Storage
