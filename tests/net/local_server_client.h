// The API client pointed at a local game server started by the test or
// benchmark: the server's mask key and its CA trusted; and the client's
// process-wide state put back afterwards.
#pragma once

#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "framework/storage/local_save.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "server/game_server.h"

namespace Velmo::NetTests {

inline void TrustLocalServer(const Server::GameServer& server) {
  Game::GameConfigValues config;
  config.ServerPublicKeyXml = server.PublicKeyXml();
  Game::GameConfig::Set(config);
  Networking::NetworkingSettings settings;
  settings.caFile = server.CaFile();
  Networking::NetworkingConfig::SetSettings(settings);
}

// Restores the process-wide singletons the API client uses.
inline void ResetClientState() {
  Game::APIManager::ResetForTests();
  Game::VelmoSaveData::ResetForTests();
  Game::GameDateTime::ResetForTests();
  Storage::LocalSaveDirect::ForgetUnreadableMarksForTests();
  Networking::NetworkingConfig::ResetSettings();
  Game::GameConfig::Reset();
}

}  // namespace Velmo::NetTests
