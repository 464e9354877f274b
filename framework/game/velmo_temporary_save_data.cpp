/*
 * Builds the controller from the configured name and password, then loads its record, so
 * GameConfig must be set up first.
 */
#include "framework/game/velmo_temporary_save_data.h"

#include "framework/config/game_config.h"

namespace Velmo::Game {

VelmoTemporarySaveData::SaveDataController::SaveDataController()
    : TemporarySaveDataController(GameConfig::Get().TemporarySaveName, true, GameConfig::Get().FrameworkSavePassword) {}

VelmoTemporarySaveData::VelmoTemporarySaveData() { _controller.Load(); }

}  // namespace Velmo::Game
