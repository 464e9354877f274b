// The openers of the point recovery popups and what their positive
// buttons do: the diamond purchase and the item use. Both close every
// popup before the request goes out, so after success only the result
// message is on screen; a failure goes to the app's error policy.
#include "app/popups/point_recovery_openers.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/popups/notation_popup_logic.h"
#include "app/popups/notice_popup_openers.h"
#include "app/popups/point_recovery_popup.h"
#include "app/popups/point_recovery_rows.h"
#include "app/popups/point_recovery_use_item_popup.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_item_fetch.h"
#include "net/endpoints/event/event_play_requests.h"
#include "net/endpoints/item/item_requests.h"
#include "net/endpoints/shop/shop_requests.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using UI::Action;
using UI::PopupManager;

// Success step shared by the purchase and the item use. The manager is looked up again through its
// handle because the reply comes later; if it is gone by then, no message opens. The point name
// fills both the title and the body.
void ShowRecovered(const Engine::Handle<PopupManager>& self, const std::string& pointName) {
  PopupManager* popups = self.get();
  if (!popups) return;
  popups->OpenMessagePopup(MessageMasterAccessor::GetFormatMessage(MessageDefine::title_text_recovery, {pointName}),
                           MessageMasterAccessor::GetFormatMessage(MessageDefine::dialog_recovery_point, {pointName}));
}

// The kind leads to its point row, and that row's id to the shop row. The popup takes its price
// and effect from the same two lookups, so the recovery bought is the one shown. Only the shop
// row's id is posted.
void BuyRecovery(const Engine::Handle<PopupManager>& self, const std::string& pointType) {
  if (PopupManager* popups = self.get()) popups->Clear();
  const ::DTO::DTOPoint point = App::PointRecoveryRows::PointOf(pointType);
  const ::DTO::DTOShopPoint shop = App::PointRecoveryRows::ShopPointOf(point.id);
  auto request = App::AppliAPIManager::CreateRequest<API::ShopPointBuyRequest>();
  if (!request) return;
  request->SetData(API::ShopPointBuyPost{shop.id});
  const std::string pointName = App::PointRecovery::PointName(pointType);
  // The name is worked out before sending and captured by value, so the reply needs neither the
  // popup nor this call's locals.
  request->Send([self, pointName](const auto&) { ShowRecovered(self, pointName); }, nullptr);
}

// The item's event id picks the request: below 1 the plain item request, otherwise the one of that
// event. Both post the item's table id, not the id of the player's stack, and `count` is a number
// of items, not of points.
void UseItems(const Engine::Handle<PopupManager>& self, const Logic::Item& item, int count,
              const std::string& pointName) {
  if (PopupManager* popups = self.get()) popups->Clear();
  const auto done = [self, pointName](const auto&) { ShowRecovered(self, pointName); };
  if (item.eventId < 1) {
    auto request = App::AppliAPIManager::CreateRequest<API::RecoveryPointItemRequest>();
    if (!request) return;
    request->SetData(API::Item::RecoveryPost{item.itemId, count});
    request->Send(done, nullptr);
    return;
  }
  // The event request comes from the event factory, not from AppliAPIManager::CreateRequest as in
  // the plain branch, so the manager's pre-setting is called here by hand. It has to come before
  // the factory call.
  App::AppliAPIManager::PreSettingCreateRequest();
  auto request = API::EventAPIFactory::CreateRequest<API::EventRecoveryPointItemRequest>(item.eventId);
  if (!request) return;
  API::EventRecoveryPointItemPost post;
  post.eventId = item.eventId;
  post.itemId = item.itemId;
  post.quantity = count;
  request->SetData(post);
  request->Send(done, nullptr);
}

// Both popups use this action. It holds only a handle, so a click after the manager is gone does
// nothing.
Action TermsAction(const Engine::Handle<PopupManager>& self) {
  return [self] {
    if (self) OpenNotationDetailPopup(static_cast<int>(App::NotationType::SHOP_PRODUCT_REGULATION), nullptr);
  };
}

}  // namespace

// The popup is created in the reply to the event item fetch, not right away: its rows are built
// once, in its setup, and would miss event items stored later. Readiness is checked before the
// fetch and again in the reply, as the manager can change in between.
void OpenPointRecoveryPopup(const std::string& pointType) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  Engine::Handle<PopupManager> self(&popupManager);
  API::SendEventItemGetRequest([self, pointType] {
    PopupManager* popups = self.get();
    if (!popups || !popups->IsReady()) return;
    auto* popup =
        popups->factory().Create<App::PointRecoveryPopup>("PointRecoveryPopup", popups->gameObject(), pointType);
    if (!popup) return;
    popup->SetCallback(popups->PopAction(), [self, pointType] { BuyRecovery(self, pointType); });
    popup->SetClickedTermsCallback(TermsAction(self));
    popups->Push(popup);
  });
}

// Works from the stored data without a fetch. `userItemId` names one stack of the player, so two
// stacks of the same item stay apart; `eventId` decides which list is searched.
void OpenPointRecoveryUseItemPopup(const std::string& pointType, int userItemId, int eventId) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  const std::string pointName = App::PointRecovery::PointName(pointType);
  const std::vector<Player::UserItem> owned =
      eventId < 1 ? Player::UserData::Item() : Player::UserData::Event().GetModule(eventId).User.Item;
  const auto found = std::find_if(owned.begin(), owned.end(),
                                  [userItemId](const Player::UserItem& item) { return item.id == userItemId; });
  // A stack that is no longer in the list gives a default UserItem, which keeps the end iterator
  // from being dereferenced.
  const Logic::Item item(found != owned.end() ? *found : Player::UserItem{}, eventId);
  auto* popup = popupManager.factory().Create<App::PointRecoveryUseItemPopup>(
      "PointRecoveryUseItemPopup", popupManager.gameObject(), pointType, item);
  if (!popup) return;
  Engine::Handle<PopupManager> self(&popupManager);
  // The count is read through this handle at the click, so it is the last one set by the buttons
  // or the slider, not the one at opening.
  Engine::Handle<App::PointRecoveryUseItemPopup> use(popup);
  popup->SetCallback(popupManager.PopAction(), [self, use, pointName] {
    App::PointRecoveryUseItemPopup* p = use.get();
    if (!p) return;
    // Copied first: clearing the popups closes this one.
    const Logic::Item chosen = p->item();
    UseItems(self, chosen, p->UseCount(), pointName);
  });
  popup->SetClickedTermsCallback(TermsAction(self));
  popupManager.Push(popup);
}

}  // namespace Velmo::App
