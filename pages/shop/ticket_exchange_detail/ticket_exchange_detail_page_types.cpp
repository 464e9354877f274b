/*
 * Registers the exchange detail scene, its item view, its item and the two medal exchange popups
 * as layout types; each call hands over to the type's own registration, which supplies its name
 * and fields.
 */
#include "pages/shop/ticket_exchange_detail/ticket_exchange_detail_page_types.h"

#include "pages/shop/ticket_exchange_detail/shop_medal_exchange_popups.h"
#include "pages/shop/ticket_exchange_detail/shop_ticket_exchange_detail_scene.h"

namespace Velmo::Pages::Shop {

void RegisterTicketExchangeDetailPageTypes() {
  Pages::Shop::ShopTicketExchangeDetailScene::RegisterLayoutType();
  Pages::Shop::ShopTicketExchangeDetailItemView::RegisterLayoutType();
  Pages::Shop::ShopTicketExchangeDetailItem::RegisterLayoutType();
  Pages::Shop::ShopMedalExchangeConfirmPopup::RegisterLayoutType();
  Pages::Shop::ShopMedalExchangeResultPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Shop
