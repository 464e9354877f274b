// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Menu {

// The menu page.
void RegisterMenuPageTypes();

}  // namespace Velmo::Pages::Menu
