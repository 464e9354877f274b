#include "pages/shop/ticket_exchange_detail/ticket_exchange_detail_page_types.h"

#include "pages/shop/ticket_exchange_detail/shop_medal_exchange_popups.h"
#include "pages/shop/ticket_exchange_detail/shop_ticket_exchange_detail_scene.h"

namespace Velmo::App {

void RegisterTicketExchangeDetailPageTypes() {
  Shop::ShopTicketExchangeDetailScene::RegisterLayoutType();
  Shop::ShopTicketExchangeDetailItemView::RegisterLayoutType();
  Shop::ShopTicketExchangeDetailItem::RegisterLayoutType();
  Shop::ShopMedalExchangeConfirmPopup::RegisterLayoutType();
  Shop::ShopMedalExchangeResultPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
