#include "pages/cards/cardlist/card_list_page_types.h"

#include "pages/cards/cardlist/card_list_controller.h"
#include "pages/cards/cardlist/card_list_item.h"
#include "pages/cards/cardlist/card_sort_popup.h"

namespace Velmo::App {

void RegisterCardListPageTypes() {
  Cards::CardListController::RegisterLayoutType();
  Cards::CardListItemRoot::RegisterLayoutType();
  Cards::CardListItem::RegisterLayoutType();
  Cards::CardSortPopupItem::RegisterLayoutType();
  Cards::CardSortPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
