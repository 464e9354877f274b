#include "pages/cards/cardlist/card_list_page_types.h"

#include "pages/cards/cardlist/card_list_controller.h"
#include "pages/cards/cardlist/card_list_item.h"
#include "pages/cards/cardlist/card_sort_popup.h"

namespace Velmo::Pages::Cards {

void RegisterCardListPageTypes() {
  Pages::Cards::CardListController::RegisterLayoutType();
  Pages::Cards::CardListItemRoot::RegisterLayoutType();
  Pages::Cards::CardListItem::RegisterLayoutType();
  Pages::Cards::CardSortPopupItem::RegisterLayoutType();
  Pages::Cards::CardSortPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Cards
