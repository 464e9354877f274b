#include "pages/shop/shop/shop_page_types.h"

#include "pages/shop/shop/shop_currency_history_popup.h"
#include "pages/shop/shop/shop_item_detail_popup.h"
#include "pages/shop/shop/shop_item_top_scene.h"
#include "pages/shop/shop/shop_list_item.h"
#include "pages/shop/shop/shop_purchase_completed_popup.h"
#include "pages/shop/shop/shop_purchase_popup.h"

namespace Velmo::App {

void RegisterShopItemPageTypes() {
  Shop::ShopItemTopScene::RegisterLayoutType();
  Shop::ShopListItem::RegisterLayoutType();
  Shop::ShopItemListIcon::RegisterLayoutType();
  Shop::ShopPurchasePopup::RegisterLayoutType();
  Shop::ShopPurchaseCompletedPopup::RegisterLayoutType();
  Shop::ShopCurrencyHistoryPopup::RegisterLayoutType();
  Shop::ShopCurrencyHistoryPopupItem::RegisterLayoutType();
  Shop::ShopItemDetailPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
