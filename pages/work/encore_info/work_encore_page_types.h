// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Work {

// The encore info page, the encore widgets and the work
// reward popups.
void RegisterWorkEncorePageTypes();

}  // namespace Velmo::Pages::Work
