// AppliController brings the app up and follows it to the background and
// back. Start runs the app's start-up (AppBoot: the host, master data,
// downloads, popups, API client, records, cameras, input, sound and the
// navigator, in that order), opens the title page without a transition
// mask, and listens to the runtime host's pause notice:
//   - going to the background: the behaviour log "Background" when the
//     player is logged in and the service has not ended;
//   - returning: the player state marked changed whenever a player record
//     is held (also after the service end and before the login); then,
//     under the same condition as above, the server time request and the
//     behaviour log "Return", queued in that order.
// Main thread only; the requests are only queued here. Start, Stop and
// the pause notice belong to the app's composition root, which defines them
// (boot/appli_controller.cpp); the loader of built-in tables serves every
// layer above the master data.
#pragma once

#include <memory>
#include <string_view>

#include "masterdata/master_data_manager.h"

namespace Velmo::App {

struct AppBootOptions;

class AppliController {
 public:
  // False when the framework records cannot be read (see AppBoot::Start).
  static bool Start(const AppBootOptions& options);
  // Stops listening to the host and takes back what the start-up installed.
  static void Stop();

  // The host's notice: true when the app goes to the background.
  static void OnApplicationPause(bool pause);

  // A fresh container of the built-in table "master/" + fileName, read and
  // parsed on every call; null when the app carries no such table.
  template <class TContainer>
  static std::shared_ptr<TContainer> LoadMasterDataFromResources(std::string_view fileName) {
    return Game::MasterDataManager::instance().LoadBuiltIn<TContainer>(fileName);
  }
};

}  // namespace Velmo::App
