// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Shop {

// The item shop page, its rows and its popups.
void RegisterShopItemPageTypes();

}  // namespace Velmo::Pages::Shop
