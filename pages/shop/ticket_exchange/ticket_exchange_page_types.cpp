/*
 * Registers the layout types of the list page and of its row, so one call covers both.
 */
#include "pages/shop/ticket_exchange/ticket_exchange_page_types.h"

#include "pages/shop/ticket_exchange/shop_ticket_exchange_list_scene.h"

namespace Velmo::Pages::Shop {

void RegisterTicketExchangePageTypes() {
  Pages::Shop::ShopTicketExchangeListScene::RegisterLayoutType();
  Pages::Shop::ShopTicketExchangeItem::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Shop
