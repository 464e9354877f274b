/*
 * Gathers the layout type registration of the card list pages into one function, which calls the
 * static RegisterLayoutType of seven widget classes in turn and keeps no state of its own.
 */
#include "app/boot/page_types.h"
#include "pages/cards/list/card_list_controller.h"
#include "pages/cards/list/card_list_item.h"
#include "pages/cards/list/card_sort_popup.h"
#include "pages/cards/list/card_top_controller.h"
#include "pages/cards/list/work_deck_item_slot.h"

namespace Velmo::App {

void RegisterCardListPageTypes() {
  Cards::CardTopController::RegisterLayoutType();
  Cards::CardListController::RegisterLayoutType();
  Cards::CardListItemRoot::RegisterLayoutType();
  Cards::CardListItem::RegisterLayoutType();
  Cards::CardSortPopupItem::RegisterLayoutType();
  Cards::CardSortPopup::RegisterLayoutType();
  Cards::WorkDeckItemSlot::RegisterLayoutType();
}

}  // namespace Velmo::App
