// What the front-end tests share: the client's process-wide state put back
// between runs of the app in one test program, and reading a whole file.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/ui/ui_driver.h"
#include "engine/web/system_opener.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/scene_object_manager.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_services.h"
#include "net/networking_config.h"
#include "ui/ui_settings.h"

namespace Velmo::CliTests {

inline void ResetClientState() {
  Game::VelmoSaveData::ResetForTests();
  Game::GameDateTime::ResetForTests();
  Game::SceneObjectManager::ResetForTests();
  Networking::NetworkingConfig::ResetSettings();
  Game::GameConfig::Reset();
  MasterData::MessageServices::Reset();
  UI::UISettings::Reset();
  Engine::Resources::Clear();
  Engine::UIDriver::Reset();
  Engine::SystemOpener::Reset();
  Engine::Device::Reset();
}

inline std::string ReadWhole(const std::string& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// True when the opening comment of a play script names `option` (as
// "--past-tutorial": a new player starts past the first-run tutorial).
inline bool ScriptHeaderNames(const std::string& script, const std::string& option) {
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
    if (line.find(option) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Velmo::CliTests
