/*
 * Registers the card list's component types by calling each class's own RegisterLayoutType. In
 * CardSortPopup, for example, that binds a type name and field names to the members a layout
 * fills. A new layout component of this folder needs its call here.
 */
#include "pages/cards/cardlist/card_list_page_types.h"

#include "pages/cards/cardlist/card_list_controller.h"
#include "pages/cards/cardlist/card_list_item.h"
#include "pages/cards/cardlist/card_sort_popup.h"
#include "pages/cards/cardlist/work_deck_item_slot.h"

namespace Velmo::Pages::Cards {

void RegisterCardListPageTypes() {
  Pages::Cards::CardListController::RegisterLayoutType();
  Pages::Cards::CardListItemRoot::RegisterLayoutType();
  Pages::Cards::CardListItem::RegisterLayoutType();
  Pages::Cards::CardSortPopupItem::RegisterLayoutType();
  Pages::Cards::CardSortPopup::RegisterLayoutType();
  // The deck page's work team slots show the list's card cells.
  Pages::Cards::WorkDeckItemSlot::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Cards
