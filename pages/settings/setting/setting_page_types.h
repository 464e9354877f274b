// The layout types of the settings page folder (its page root and its
// confirmation popup), registered by the app's start-up before the bundle
// popups are loaded.
#pragma once

namespace Velmo::Pages::Settings {

void RegisterSettingPageTypes();

}  // namespace Velmo::Pages::Settings
