// The layout types of the item list page folder (its page root, its rows
// and their cells), registered by the app's start-up.
#pragma once

namespace Velmo::Pages::ItemList {

void RegisterItemListPageTypes();

}  // namespace Velmo::Pages::ItemList
