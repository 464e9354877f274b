/*
 * Registers the layout types of the item shop, the ticket exchange and the medal exchange popups
 * in one call. Each class brings its own RegisterLayoutType, so a new page type needs its include
 * and its line here. Unlike RegisterShopItemPageTypes, this function sets no purchase openers.
 */
#include "pages/shop/shop_page_types.h"
#include "pages/shop/shop_currency_history_popup.h"
#include "pages/shop/shop_item_detail_popup.h"
#include "pages/shop/shop_item_top_scene.h"
#include "pages/shop/shop_list_item.h"
#include "pages/shop/shop_medal_exchange_popups.h"
#include "pages/shop/shop_purchase_completed_popup.h"
#include "pages/shop/shop_purchase_popup.h"
#include "pages/shop/shop_ticket_exchange_detail_scene.h"
#include "pages/shop/shop_ticket_exchange_list_scene.h"

namespace Velmo::App {

void RegisterShopPageTypes() {
  Shop::ShopItemTopScene::RegisterLayoutType();
  Shop::ShopListItem::RegisterLayoutType();
  Shop::ShopItemListIcon::RegisterLayoutType();
  Shop::ShopPurchasePopup::RegisterLayoutType();
  Shop::ShopPurchaseCompletedPopup::RegisterLayoutType();
  Shop::ShopCurrencyHistoryPopup::RegisterLayoutType();
  Shop::ShopCurrencyHistoryPopupItem::RegisterLayoutType();
  Shop::ShopItemDetailPopup::RegisterLayoutType();
  Shop::ShopTicketExchangeListScene::RegisterLayoutType();
  // The exchange list builds its rows from a template of this type, so the row is registered along
  // with the scene.
  Shop::ShopTicketExchangeItem::RegisterLayoutType();
  Shop::ShopTicketExchangeDetailScene::RegisterLayoutType();
  Shop::ShopTicketExchangeDetailItemView::RegisterLayoutType();
  Shop::ShopTicketExchangeDetailItem::RegisterLayoutType();
  Shop::ShopMedalExchangeConfirmPopup::RegisterLayoutType();
  Shop::ShopMedalExchangeResultPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
