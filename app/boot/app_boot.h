// AppBoot: the least start-up the login needs, in the order the app
// controller runs it:
//   1. the framework records (the player id and common key with their
//      backups), with an old registry moved into the mutable record;
//   2. the app settings record, which from here on keeps the settings
//      file's record (fetched by the app download flow) and the saved play
//      of the event works that their answers fill;
//   3. the API server address: the one given, in place of the settings
//      file's (the login reads nothing else of it);
//   4. the API client (AppliAPIManager::Initialize: the web connectors and
//      one exchange at a time);
//   5. the popup kit with its built-in popups and the indicator, the
//      loader of its bundle popups over the asset facade, and the
//      navigator with the transition framework under it.
// Runs inside the app's runtime, once; afterwards the title page (or the
// registration) may start the login.
#pragma once

#include <filesystem>
#include <string>

namespace Velmo::App {

struct AppBootOptions {
  // Empty keeps the stored address.
  std::string apiServerUrl;
  // The built-in layouts (popups, indicator, title page).
  std::filesystem::path layoutFolder;
};

class AppBoot {
 public:
  // False when the framework records cannot be read; the app then has no
  // account to log in with and starts as a fresh install.
  static bool Start(const AppBootOptions& options);
};

}  // namespace Velmo::App
