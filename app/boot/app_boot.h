// AppBoot: the app's one composition root. Start runs the app's start-up,
// once per run, inside the app's runtime:
//   1. where this run's servers are (settings store, mask key, CA), when
//      given, and the master data read from the downloaded package;
//   2. the download queue: the platform HTTP client, 5 s without progress
//      and at most 5 transfers at once;
//   3. the framework records (the player id and common key with their
//      backups), with an old registry moved into the mutable record;
//   4. the app settings record, which from here on keeps the settings
//      file's record (fetched by the title's start-up) and the saved play
//      of the event works that their answers fill, and the API server
//      address given in place of the stored one;
//   5. the API client (AppliAPIManager::Initialize: the web connectors and
//      one exchange at a time);
//   6. the popup kit with its built-in popups and the indicator, the
//      loader of its bundle popups over the asset facade, the download
//      page's layout type, and the navigator with the transition framework
//      under it;
//   7. the services the flows ask for (app/boot/app_services.h).
// OpenTitlePage then opens the title page without a transition mask; the
// title's own steps are TitleStartUp's (app/title).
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
  // Where the settings file is read; empty keeps the built-in address.
  std::string settingsFileUrl;
  // The server's mask key (XML key-value form); empty keeps the built-in key.
  std::string serverPublicKeyXml;
  // The CA the servers' certificates are checked against; empty keeps the
  // system's.
  std::string caFile;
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
};

}  // namespace Velmo::App
