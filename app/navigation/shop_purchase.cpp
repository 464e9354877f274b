/*
 * Forwards the two shop popups to functions kept in one shared record, testing each before its
 * call.
 */
#include "app/navigation/shop_purchase.h"

#include <utility>

namespace Velmo::App {

namespace {

// Built on first use, so a registration made during static initialisation finds it ready.
ShopPurchaseOpeners& Openers() {
  static ShopPurchaseOpeners openers;
  return openers;
}

}  // namespace

// Replaces both openers together; one left empty becomes unset.
void SetShopPurchaseOpeners(ShopPurchaseOpeners openers) { Openers() = std::move(openers); }

bool HasShopPurchaseOpeners() { return Openers().purchase && Openers().currencyHistory; }

void OpenShopPurchasePopup(const Logic::ShopItem& item, std::function<void()> onPurchased,
                           std::function<void()> onPurchasedCompleted) {
  if (const auto& open = Openers().purchase) open(item, std::move(onPurchased), std::move(onPurchasedCompleted));
}

void OpenShopCurrencyHistoryPopup() {
  if (const auto& open = Openers().currencyHistory) open();
}

}  // namespace Velmo::App
