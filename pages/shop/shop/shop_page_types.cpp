/*
 * Makes the item shop known to the app: one call hands the purchase and history openers to the
 * app's navigation and registers the page, row, entry and popup types.
 */
#include "pages/shop/shop/shop_page_types.h"

#include "app/navigation/shop_purchase.h"
#include "pages/shop/shop/shop_currency_history_popup.h"
#include "pages/shop/shop/shop_item_detail_popup.h"
#include "pages/shop/shop/shop_item_top_scene.h"
#include "pages/shop/shop/shop_list_item.h"
#include "pages/shop/shop/shop_popup_openers.h"
#include "pages/shop/shop/shop_purchase_completed_popup.h"
#include "pages/shop/shop/shop_purchase_popup.h"

namespace Velmo::Pages::Shop {

void RegisterShopItemPageTypes() {
  // The card list and the gacha page open the purchase popup and the
  // diamond history without the shop's folder.
  App::SetShopPurchaseOpeners({&Pages::Shop::OpenShopPurchasePopup, &Pages::Shop::OpenShopCurrencyHistoryPopup});
  Pages::Shop::ShopItemTopScene::RegisterLayoutType();
  Pages::Shop::ShopListItem::RegisterLayoutType();
  Pages::Shop::ShopItemListIcon::RegisterLayoutType();
  // The openers ask the popup factory for ShopPurchasePopup, ShopPurchaseCompletedPopup,
  // ShopCurrencyHistoryPopup and ShopItemDetailPopup by name, so a popup added there needs its
  // registration here as well.
  Pages::Shop::ShopPurchasePopup::RegisterLayoutType();
  Pages::Shop::ShopPurchaseCompletedPopup::RegisterLayoutType();
  Pages::Shop::ShopCurrencyHistoryPopup::RegisterLayoutType();
  Pages::Shop::ShopCurrencyHistoryPopupItem::RegisterLayoutType();
  Pages::Shop::ShopItemDetailPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Shop
