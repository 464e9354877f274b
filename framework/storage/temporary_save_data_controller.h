// Save controllers of the temporary folder (inside the persistent one);
// neither reads the old persistent folder. The two forms behave the same.
#pragma once

#include "framework/storage/save_data_controller.h"

namespace Velmo::Storage {

template <SaveRecord T>
class TemporarySaveDataController : public FolderSaveDataController<T, SaveFolder::Temporary> {
 public:
  using FolderSaveDataController<T, SaveFolder::Temporary>::FolderSaveDataController;
};

template <SaveRecord T>
class TemporarySaveDataDirectController : public FolderSaveDataController<T, SaveFolder::Temporary> {
 public:
  using FolderSaveDataController<T, SaveFolder::Temporary>::FolderSaveDataController;
};

}  // namespace Velmo::Storage
