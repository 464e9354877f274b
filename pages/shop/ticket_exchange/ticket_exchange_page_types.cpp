#include "pages/shop/ticket_exchange/ticket_exchange_page_types.h"

#include "pages/shop/ticket_exchange/shop_ticket_exchange_list_scene.h"

namespace Velmo::App {

void RegisterTicketExchangePageTypes() {
  Shop::ShopTicketExchangeListScene::RegisterLayoutType();
  Shop::ShopTicketExchangeItem::RegisterLayoutType();
}

}  // namespace Velmo::App
