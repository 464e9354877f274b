// VelmoTemporarySaveData: the framework's record in the temporary folder,
// encrypted with the framework password and without a backup. The record
// is loaded when the singleton is made. Main thread.
#pragma once

#include "framework/game/velmo_save_data_objects.h"
#include "framework/storage/temporary_save_data_controller.h"
#include "framework/util/singleton.h"

namespace Velmo::Game {

class VelmoTemporarySaveData : public Util::Singleton<VelmoTemporarySaveData> {
 public:
  class SaveDataController : public Storage::TemporarySaveDataController<VelmoTemporarySaveDataObject> {
   public:
    using TemporarySaveDataController::TemporarySaveDataController;
    // Under the configured name, encrypted with the framework password.
    SaveDataController();
  };

  VelmoTemporarySaveData();

  static VelmoTemporarySaveDataObject& data() { return instance()._controller.data(); }
  static bool Save() { return instance()._controller.Save(); }
  static bool Delete() { return instance()._controller.Delete(); }
  static SaveDataController& controller() { return instance()._controller; }

 private:
  SaveDataController _controller;
};

}  // namespace Velmo::Game
