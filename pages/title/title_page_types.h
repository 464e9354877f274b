// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::App {

// Registration (and the title's other pages and popups).
void RegisterTitlePageTypes();

}  // namespace Velmo::App
