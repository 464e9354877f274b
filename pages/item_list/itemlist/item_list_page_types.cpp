/*
 * One call fans out to three classes, each of which registers its own layout type.
 */
#include "pages/item_list/itemlist/item_list_page_types.h"

#include "pages/item_list/itemlist/item_contorller.h"

namespace Velmo::Pages::ItemList {

void RegisterItemListPageTypes() {
  ItemContorller::RegisterLayoutType();
  ItemView::RegisterLayoutType();
  ItemCell::RegisterLayoutType();
}

}  // namespace Velmo::Pages::ItemList
