// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Shop {

// The exchange detail page, its items and its exchange popups.
void RegisterTicketExchangeDetailPageTypes();

}  // namespace Velmo::Pages::Shop
