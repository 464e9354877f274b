// The services the app's flows ask of the layers below, installed by the
// app's start-up (AppBoot) and nowhere else:
//   - the event rules the player merges ask (event kinds, windows, tables)
//     and the player rules' hooks into the settings record;
//   - the costume reader of the event values (the player's costumes);
//   - the movie utilities' cache look-up and bundle store;
//   - the confirmation popup before an address leaves for the browser;
//   - the web-view bridge address, kept equal to the settings record's
//     `webViewUrl` (stored at start, then each fetched settings file);
//   - the loading gauge's count of pending bundle downloads;
//   - the asset side of a page change on the scene manager;
//   - what the layers below the tutorial ask of it (its seams);
//   - in a development build, the test sign-in of every social login
//     provider (the game server's sign-in service, as kTestSignInAccount).
// UnsetAppServices names those still missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::App {

// The account a development build signs in as, for every provider.
inline constexpr std::string_view kTestSignInAccount = "velmo-tester";
inline constexpr int kFirstSocialProvider = 1;  // Facebook
inline constexpr int kLastSocialProvider = 4;   // Apple

void InstallAppServices();
void UninstallAppServices();
std::vector<std::string> UnsetAppServices();

// The bridge address for a settings record's web-view address: without a
// trailing "/".
void ApplyWebViewAddress(const std::string& webViewUrl);

}  // namespace Velmo::App
