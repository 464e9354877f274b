/*
 * Fills the item shop's entries from shop items and keeps them current. A row gives each of its
 * places the item at index plus place; the entry then writes its widgets, hooks its buttons and
 * subscribes itself to the player store's update delegate. A store update comes back through
 * UpdateView, which looks the item up again and runs the same Create. A press on the main button
 * ends in the buy action the caller handed in, one on the detail button in the detail popup. The
 * subscription is keyed by the entry's address, so it has to go when a place is emptied and when
 * the entry is destroyed.
 */
#include "pages/shop/shop/shop_list_item.h"

#include <string>

#include "app/shell/icon.h"
#include "engine/core/date_time.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/shop/shared/exchange_rules.h"
#include "pages/shop/shop/shop_popup_openers.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Shop {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using EnumList::ShopItemType;

void SetActive(const Engine::Handle<Engine::GameObject>& handle, bool active) {
  if (Engine::GameObject* object = handle.get()) object->SetActive(active);
}

}  // namespace

// The handles bound here are the same ones RemapReferences walks through in the header; a new
// widget belongs in both lists.
void ShopItemListIcon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopItemListIcon>("ShopItemListIcon")
      .Field("_name", &ShopItemListIcon::_name)
      .Field("_price", &ShopItemListIcon::_price)
      .Field("_icon", &ShopItemListIcon::_icon)
      .Field("_limitedView", &ShopItemListIcon::_limitedView)
      .Field("_timeLimitBaloon", &ShopItemListIcon::_timeLimitBaloon)
      .Field("_timeLimitText", &ShopItemListIcon::_timeLimitText)
      .Field("_timeRemainText", &ShopItemListIcon::_timeRemainText)
      .Field("_upperLimit", &ShopItemListIcon::_upperLimit)
      .Field("_upperLimitText", &ShopItemListIcon::_upperLimitText)
      .Field("_resetTimeText", &ShopItemListIcon::_resetTimeText)
      .Field("_lock", &ShopItemListIcon::_lock)
      .Field("_newBadge", &ShopItemListIcon::_newBadge)
      .Field("_setDetailButton", &ShopItemListIcon::_setDetailButton)
      .Field("_button", &ShopItemListIcon::_button);
}

// Create runs again on each store update and each reuse of the row, so the flag lets the listeners
// be added once. With a second listener one press would run the buy action twice.
void ShopItemListIcon::ConnectButtons() {
  if (_connected) return;
  _connected = true;
  const Engine::Handle<ShopItemListIcon> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (ShopItemListIcon::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (ShopItemListIcon* icon = self.get()) (icon->*action)();
    });
  };
  connect(_button.get(), &ShopItemListIcon::Buy);
  connect(_setDetailButton.get(), &ShopItemListIcon::OnClickedSetDetail);
}

// Both arguments come by value because UpdateView passes the entry's own _buyAction: the parameter
// is a copy, so the member can be overwritten from it.
void ShopItemListIcon::Create(Logic::ShopItem item, BuyAction buyAction) {
  if (UI::TextBase* caption = _timeRemainText.get())
    caption->SetText(MessageMasterAccessor::GetMessage(MessageDefine::shop_product_left_text));
  if (UI::TextBase* reset = _resetTimeText.get()) reset->SetText("");
  _item = std::move(item);
  _buyAction = std::move(buyAction);
  gameObject()->SetActive(true);
  // Stock 0 locks an entry unless its type is Normal: a Costume with remaining 0 gets the lock, a
  // Normal item with remaining 0 does not.
  const bool locked = _item.remaining == 0 && _item.type != ShopItemType::Normal;
  SetActive(_lock, locked);
  const bool balloon = !_item.endAt.empty();
  // The stock mark needs a piece left as well as the item's showRemaining: 5 left with the flag
  // set shows 5, while 0 left shows no count.
  const bool upperLimit = _item.remaining >= 1 && _item.showRemaining;
  SetActive(_timeLimitBaloon, balloon);
  SetActive(_upperLimit, upperLimit);
  if (UI::TextBase* text = _upperLimitText.get(); text && upperLimit)
    text->SetText(MessageMasterAccessor::GetFormatMessage(MessageDefine::dialog_diamond_dia_number, {_item.remaining}));
  // The shared container is on as soon as one of its two marks is.
  SetActive(_limitedView, balloon || upperLimit);
  if (UI::ButtonBase* detail = _setDetailButton.get())
    detail->gameObject()->SetActive(_item.type == ShopItemType::Event);
  if (UI::TextBase* name = _name.get()) name->SetText(_item.Name());
  if (UI::TextBase* price = _price.get()) price->SetText(std::to_string(_item.price));
  if (App::Icon* icon = _icon.get()) icon->Create(_item);
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(true);
  ConnectButtons();
  // Once however often the entry is rebuilt: the owner key replaces it.
  Player::UserData::UpdateDelegate().Remove(this);
  // The delegate's callback goes through a handle, so a call that finds the entry gone does
  // nothing.
  const Engine::Handle<ShopItemListIcon> self(this);
  Player::UserData::UpdateDelegate().Add(this, [self] {
    if (ShopItemListIcon* icon = self.get()) icon->UpdateView();
  });
  // Has to follow the lock's SetActive above, because the badge reads the lock's active state.
  SetNewEventItemBadge();
}

// The window of the mark ends before its end (the list's window includes it).
void ShopItemListIcon::SetNewEventItemBadge() {
  App::Badge* badge = _newBadge.get();
  if (!badge) return;
  // Hidden first, so that an early return below leaves no mark from the item shown before.
  badge->gameObject()->SetActive(false);
  const auto start = Engine::DateTime::ParseGeneral(_item.startAt);
  const auto end = Engine::DateTime::ParseGeneral(_item.endAt);
  if (!start || !end) return;
  const Engine::DateTime now = Game::GameDateTime::Now();
  const Engine::GameObject* lock = _lock.get();
  // An entry whose layout has no lock object counts as unlocked here.
  if (*start <= now && now < *end && !(lock && lock->activeSelf())) {
    badge->gameObject()->SetActive(true);
    badge->ShowExclamation();
  }
}

void ShopItemListIcon::Buy() {
  // Calling an empty std::function throws, hence the test of _buyAction.
  if (_purchasable && _buyAction) _buyAction(_item);
}

void ShopItemListIcon::OnClickedSetDetail() { OpenShopItemDetailPopup(_item); }

// An end that does not read leaves the text as it is.
void ShopItemListIcon::UpdateTime() {
  UI::TextBase* text = _timeLimitText.get();
  if (!text) return;
  // Rewrites the text alone; whether the balloon shows was settled in Create and stays so until
  // the next one.
  if (auto left = ShopCountdownText(_item.startAt, _item.endAt, Game::GameDateTime::Now())) text->SetText(*left);
}

// Type, master id and event id are what is kept of the old item; price, stock and sale window are
// those ShopItem::Create gives now.
void ShopItemListIcon::UpdateView() {
  Create(Logic::ShopItem::Create(_item.type, _item.masterId, _item.eventId), _buyAction);
}

// The delegate is shared and knows the entry by this address, so the key must not stay behind.
void ShopItemListIcon::OnDestroy() { Player::UserData::UpdateDelegate().Remove(this); }

void ShopListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopListItem>("ShopListItem").Field("_icons", &ShopListItem::_icons);
}

// With index 3 and five items, places 0 and 1 show items 3 and 4, and place 2 hides because 5 is
// past the end.
void ShopListItem::Create(const std::vector<Logic::ShopItem>& shopItemList, int index, const BuyAction& buyAction) {
  gameObject()->SetActive(true);
  for (std::size_t place = 0; place < _icons.size(); ++place) {
    ShopItemListIcon* icon = _icons[place].get();
    if (!icon) continue;
    const std::size_t at = static_cast<std::size_t>(index) + place;
    // The sign is tested on the int: as an unsigned value -1 wraps, and -1 plus place 1 would give
    // 0, which passes the size check.
    if (index >= 0 && at < shopItemList.size()) {
      icon->Create(shopItemList[at], buyAction);
    } else {
      // A hidden entry must leave the delegate too. Its Create switches the object on, so the next
      // store update would bring the emptied place back with its old item.
      Player::UserData::UpdateDelegate().Remove(icon);
      icon->gameObject()->SetActive(false);
    }
  }
}

std::vector<ShopItemListIcon*> ShopListItem::Icons() const {
  std::vector<ShopItemListIcon*> icons;
  for (const auto& icon : _icons) {
    // Create turns the places on and off, so activeSelf tells which ones hold an item.
    if (ShopItemListIcon* shown = icon.get(); shown && shown->gameObject()->activeSelf()) icons.push_back(shown);
  }
  return icons;
}

}  // namespace Velmo::Pages::Shop
