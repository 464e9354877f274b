// The shop's purchase popup for pages that sell one shop entry outside the
// shop (the card list's box extension), and its diamond history for pages
// that show it (the gacha page). Declared here so those pages need not
// include the shop: the shop page registers its openers with its layout
// types; until then these open nothing.
#pragma once

#include <functional>

#include "player/logic/shop_rules.h"

namespace Velmo::App {

// As the shop's own rows: the buy request on the positive button, then
// `onPurchased`, every popup closed and the completion popup, whose button
// runs `onPurchasedCompleted`.
void OpenShopPurchasePopup(const Logic::ShopItem& item, std::function<void()> onPurchased,
                           std::function<void()> onPurchasedCompleted);
// Asks the server for the diamond history and opens its popup.
void OpenShopCurrencyHistoryPopup();

struct ShopPurchaseOpeners {
  std::function<void(const Logic::ShopItem& item, std::function<void()> onPurchased,
                     std::function<void()> onPurchasedCompleted)>
      purchase;
  std::function<void()> currencyHistory;
};
void SetShopPurchaseOpeners(ShopPurchaseOpeners openers);
bool HasShopPurchaseOpeners();

}  // namespace Velmo::App
