/*
 * Opens the shop's popups and carries a purchase from the button press to the completion popup.
 * The purchase popup's positive button runs Confirm, which reads item and count, sends the buy
 * request of the entry's kind and leaves the rest to the success callback: the caller's hook, the
 * clearing of the popups, then the completion popup. The openers test that the popup manager
 * exists and is ready before they create anything. The callbacks of requests test again, since the
 * manager may have gone while the answer was under way.
 */
#include "pages/shop/shop/shop_popup_openers.h"

#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/navigation/shop_purchase.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "net/endpoints/item/item_requests.h"
#include "net/endpoints/shop/shop_requests.h"
#include "pages/shop/shop/shop_currency_history_popup.h"
#include "pages/shop/shop/shop_item_detail_popup.h"
#include "pages/shop/shop/shop_purchase_completed_popup.h"
#include "pages/shop/shop/shop_purchase_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Shop {

namespace {

using EnumList::ShopItemType;
using UI::PopupManager;

// The manager is looked up when the button is pressed, not when the action is built. It pops
// whatever is on top at that moment.
Action PopTop() {
  return [] {
    if (PopupManager::exists()) PopupManager::instance().Pop();
  };
}

// The caller picks the request and the post that fits it. If no request can be created, `done` is
// dropped without being run; the null second argument means this call supplies no other callback.
template <class Request, class Post>
void Send(Post post, std::function<void()> done) {
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  if (!request) return;
  request->SetData(post);
  request->Send([done = std::move(done)](const auto&) { done(); }, nullptr);
}

// An event's item goes to the buy endpoint of the event's kind.
void SendEventBuy(const Logic::ShopItem& item, int count, std::function<void()> done) {
  // The factory needs the event id to choose the request, which is why this path does not go
  // through Send.
  auto request = API::EventAPIFactory::CreateRequest<API::EventShopItemBuyRequest>(item.eventId);
  if (!request) return;
  API::EventShopItemBuyPost post;
  post.eventId = item.eventId;
  post.shopItemId = item.masterId;
  post.number = count;
  request->SetData(post);
  request->Send([done = std::move(done)](const auto&) { done(); }, nullptr);
}

// The buy request of the entry's kind; `done` runs on success only.
void SendBuy(const Logic::ShopItem& item, int count, std::function<void()> done) {
  switch (item.type) {
    case ShopItemType::Inventory:
      return Send<API::ShopInventoryBuyRequest>(API::ShopInventoryBuyPost{item.masterId, count}, std::move(done));
    // The costume request names the item alone and carries no count.
    case ShopItemType::Costume:
      return Send<API::ShopCostumeBuyRequest>(API::ShopCostumeBuyPost{item.masterId}, std::move(done));
    case ShopItemType::Event: return SendEventBuy(item, count, std::move(done));
    default: return Send<API::ShopItemBuyRequest>(API::ShopItemBuyPost{item.masterId, count}, std::move(done));
  }
}

void Confirm(const Engine::Handle<ShopPurchasePopup>& handle, const Action& onPurchased,
             const Action& onPurchasedCompleted) {
  const ShopPurchasePopup* popup = handle.get();
  // Diamonds short (or no stock): nothing is sent and the popup stays.
  if (!popup || popup->BuyCount() < 1) return;
  // Item and count are copied out of the popup, because the success callback runs later, when the
  // popup may have closed or its count may have changed.
  const Logic::ShopItem item = popup->item();
  const int count = popup->BuyCount();
  SendBuy(item, count, [item, count, onPurchased, onPurchasedCompleted] {
    // Runs before the manager is tested, so a purchase that went through is reported to the caller
    // even if no popup can be shown any more.
    if (onPurchased) onPurchased();
    if (!PopupManager::exists()) return;
    // Cleared before the completion popup is pushed; in the other order Clear would take that
    // popup away as well.
    PopupManager::instance().Clear();
    OpenShopPurchaseCompletedPopup(item, count, onPurchasedCompleted);
  });
}

}  // namespace

void OpenShopPurchasePopup(const Logic::ShopItem& item, Action onPurchased, Action onPurchasedCompleted) {
  if (!PopupManager::exists()) return;
  PopupManager& popups = PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup = popups.factory().Create<ShopPurchasePopup>("ShopPurchasePopup", popups.gameObject(), item);
  if (!popup) return;
  // The callback below is stored in the popup itself and may run late, so it refers to the popup
  // by handle, and Confirm stops when that no longer resolves.
  const Engine::Handle<ShopPurchasePopup> handle(popup);
  popup->SetCallback(
      PopTop(), [handle, onPurchased = std::move(onPurchased), onPurchasedCompleted = std::move(onPurchasedCompleted)] {
        Confirm(handle, onPurchased, onPurchasedCompleted);
      });
  popups.Swap(popup);
}

void OpenShopPurchaseCompletedPopup(const Logic::ShopItem& item, int buyCount, Action onPurchasedCompleted) {
  if (!PopupManager::exists()) return;
  PopupManager& popups = PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup = popups.factory().Create<ShopPurchaseCompletedPopup>("ShopPurchaseCompletedPopup", popups.gameObject(),
                                                                    item, buyCount);
  if (!popup) return;
  // The first action closes the popup without the hook; the positive one runs onPurchasedCompleted
  // while this popup is still up, then pops.
  popup->SetCallback(PopTop(), [onPurchasedCompleted = std::move(onPurchasedCompleted)] {
    if (onPurchasedCompleted) onPurchasedCompleted();
    if (PopupManager::exists()) PopupManager::instance().Pop();
  });
  popups.Push(popup);
}

void OpenShopItemDetailPopup(const Logic::ShopItem& shopItem) {
  if (!PopupManager::exists()) return;
  PopupManager& popups = PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup = popups.factory().Create<ShopItemDetailPopup>("ShopItemDetailPopup", popups.gameObject(), shopItem);
  if (!popup) return;
  popup->SetCallback(PopTop());
  popups.Push(popup);
}

void OpenShopCurrencyHistoryPopup() {
  if (!PopupManager::exists() || !PopupManager::instance().IsReady()) return;
  auto request = App::AppliAPIManager::CreateRequest<API::HistoryCurrencyRequest>();
  if (!request) return;
  request->Send(
      [](const std::shared_ptr<API::Item::HistoryResponse>& response) {
        // The test made before sending says nothing about the moment the answer arrives, so
        // answer, manager and readiness are checked anew. The popup is created here because its
        // records come with the answer.
        if (!response || !PopupManager::exists()) return;
        PopupManager& popups = PopupManager::instance();
        if (!popups.IsReady()) return;
        auto* popup = popups.factory().Create<ShopCurrencyHistoryPopup>("ShopCurrencyHistoryPopup", popups.gameObject(),
                                                                        response->User.History.Currency);
        if (!popup) return;
        popup->SetCallback(PopTop());
        popups.Push(popup);
      },
      nullptr);
}

}  // namespace Velmo::Pages::Shop
