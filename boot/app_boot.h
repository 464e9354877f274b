// AppBoot: the app's one composition root. Start runs the app's start-up,
// once per run, inside the app's runtime, in this order (each step done
// before the next, none waiting across frames):
//   1. the runtime host: vertical sync off, 30 frames a second;
//   2. the master-data loader over the downloaded package "initial/master"
//      (and, first, where this run's servers are when given: settings
//      store, mask key, CA);
//   3. the download queue: the platform HTTP client, 5 s without progress
//      and at most 5 transfers at once;
//   4. the popup kit, the page folders' layout types, its built-in popups
//      and the indicator, the loader of its bundle popups over the asset
//      facade, the download page's layout type;
//   5. the API client (AppliAPIManager::Initialize: the web connectors and
//      one exchange at a time);
//   6. the framework records (the player id and common key with their
//      backups), with an old registry moved into the mutable record;
//   7. the app settings record, which from here on keeps the settings
//      file's record (fetched by the title's start-up) and the saved play
//      of the event works that their answers fill, and the API server
//      address given in place of the stored one;
//   8. every camera of the scene fitted to the design canvas;
//   9. multi-touch off;
//  10. the sound manager;
//  11. the navigator (with the transition framework under it) and its
//      default sleep timeout, the device's own setting;
// and then the services the flows ask for (boot/app_services.h).
// OpenTitlePage (12) then opens the title page without a transition mask;
// AppliController (app/shell/appli_controller.h) runs both and reports the
// app going to the background and returning. The title's own steps are
// the title page's (pages/title `TopController`).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmo::App {

struct AppBootOptions {
  // Empty keeps the stored address.
  std::string apiServerUrl;
  // The built-in layouts (popups, indicator, title page).
  std::filesystem::path layoutFolder;
  // The animator controllers the layouts name (the share folder's
  // "animations"); empty registers none.
  std::filesystem::path animationFolder;
  // Where the settings file is read; empty keeps the built-in address.
  std::string settingsFileUrl;
  // The server's mask key (XML key-value form); empty keeps the built-in key.
  std::string serverPublicKeyXml;
  // The CA the servers' certificates are checked against (the API client's,
  // the downloads' and the web view's); empty keeps the system's.
  std::string caFile;
  // The support site (scheme and host, or a base address) the support FAQ
  // page is opened on; empty keeps the built-in address.
  std::string supportSiteUrl;
};

class AppBoot {
 public:
  // False when the framework records cannot be read; the app then has no
  // account to log in with and starts as a fresh install. In development
  // builds the seams still unset when it ends are written to the console.
  static bool Start(const AppBootOptions& options);

  // Takes back what Start installed, for a host that ends the app's run
  // and may start another in the same process.
  static void Stop();

  // The title page, opened without a transition mask.
  static void OpenTitlePage();

  // The seams the flows need that nothing has installed yet, by name;
  // empty after Start.
  static std::vector<std::string> UnsetSeams();

  // The steps of the start-up run since the last Start, by name, in the
  // order they ran (the title page's opening last).
  static const std::vector<std::string>& StartUpSteps();

  // The orthographic size every camera present at start-up gets.
  static constexpr float kCameraOrthographicSize = 5.68f;
};

}  // namespace Velmo::App
