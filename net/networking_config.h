// The API client's configuration: the build values it reads from the game
// configuration (save name, save password, server key) and the run-time
// settings of the transport (trusted CA file, debug logging of bodies).
// Read on the main thread whenever a request is made or sent.
#pragma once

#include <string>

#include "framework/config/game_config.h"

namespace Velmo::Networking {

struct NetworkingSettings {
  // PEM file of the certificate authorities to trust; empty means the
  // system store. Certificates are always checked.
  std::string caFile;
  // Lets request bodies reach the debug log for endpoints that allow it.
  // Bodies carry names, keys and account data, so this stays off outside
  // a developer's own machine.
  bool outputPostDataLog = false;
};

class NetworkingConfig {
 public:
  static constexpr int maxConnection = 3;
  static constexpr float defaultTimeOutTime = 10.0f;

  static const std::string& saveDataName() { return Game::GameConfig::Get().ApiSaveName; }
  static const std::string& savePassword() { return Game::GameConfig::Get().FrameworkSavePassword; }
  static const std::string& xmlPublicKey() { return Game::GameConfig::Get().ServerPublicKeyXml; }

  static const NetworkingSettings& settings() { return Storage(); }
  static void SetSettings(NetworkingSettings settings) { Storage() = std::move(settings); }
  static void ResetSettings() { Storage() = NetworkingSettings{}; }

 private:
  static NetworkingSettings& Storage() {
    static NetworkingSettings settings;
    return settings;
  }
};

}  // namespace Velmo::Networking
