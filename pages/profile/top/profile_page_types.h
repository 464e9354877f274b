// The layout types of this page folder (its page root, contents and edit
// popups), registered by the app's start-up before the bundle popups are
// loaded.
#pragma once

namespace Velmo::Pages::Profile {

void RegisterProfilePageTypes();

}  // namespace Velmo::Pages::Profile
