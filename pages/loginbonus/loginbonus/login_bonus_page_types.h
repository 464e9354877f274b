// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::LoginBonus {

// The login bonus page and its displays.
void RegisterLoginBonusPageTypes();

}  // namespace Velmo::Pages::LoginBonus
