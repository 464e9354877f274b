// The layout types of this page folder (its page roots, popups and
// widgets), registered by the app's start-up before the built-in popups
// are loaded.
#pragma once

namespace Velmo::Pages::Cards {

// The card list with its cells and its sort popup, and the work team slot
// of the deck page, which shows the list's card cell.
void RegisterCardListPageTypes();

}  // namespace Velmo::Pages::Cards
