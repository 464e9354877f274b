// The openers of the shop's popups over the run's popup manager: the
// purchase popup with its buy request, the completion popup and the
// diamond history. Each does nothing while the bundle popups are not ready.
#pragma once

#include <functional>

#include "player/logic/shop_rules.h"

namespace Velmo::Pages::Shop {

using Action = std::function<void()>;

// The buy request of the entry's kind goes out on the positive button
// (never with a count below 1); on success `onPurchased` runs, every popup
// closes and the completion popup opens with `onPurchasedCompleted`.
void OpenShopPurchasePopup(const Logic::ShopItem& item, Action onPurchased, Action onPurchasedCompleted);
void OpenShopPurchaseCompletedPopup(const Logic::ShopItem& item, int buyCount, Action onPurchasedCompleted);
// The rewards an entry holds; any button pops it.
void OpenShopItemDetailPopup(const Logic::ShopItem& shopItem);
// Asks the server for the history and opens the popup with its records.
void OpenShopCurrencyHistoryPopup();

}  // namespace Velmo::Pages::Shop
