/*
 * Fills and opens the two popups of a trade. Each Open function gets the popup manager, lets its
 * factory create the popup with the reward and the exchange id, sets the button callbacks and only
 * then pushes it. Both popups work out the trades left while they are being filled, so the result
 * has to be opened after the new counts are in. The confirmation also compares the player's item
 * count with the cost and decides from that whether the trade can be accepted.
 */
#include "pages/shop/ticket_exchange_detail/shop_medal_exchange_popups.h"

#include <string>

#include "app/shell/icon.h"
#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/shop/shared/exchange_rules.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Shop {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using UI::PopupManager;

// An element that the handle doesn't resolve to is skipped, so the popup still opens with the rest
// filled in.
void SetText(const Engine::Handle<UI::TextBase>& handle, const std::string& value) {
  if (UI::TextBase* text = handle.get()) text->SetText(value);
}

std::string RewardName(const ::DTO::DTOShopExchangeDetail& detail) {
  return UI::IconMaker::GetItemName(static_cast<::EnumList::RewardType>(detail.rewardTypeId), detail.masterId, 0);
}

// The reward without its count, and the exchange item's picture.
void ShowReward(const Engine::Handle<App::Icon>& icon, const ::DTO::DTOShopExchangeDetail& detail) {
  if (App::Icon* shown = icon.get()) shown->Create(detail.rewardTypeId, detail.masterId, 0);
}

// medalId is the id of the exchange, not of the item. The picture is named after the item, hence
// the lookup of itemId first.
void ShowMedal(const Engine::Handle<Engine::Image>& medal, int medalId) {
  if (!medal.get()) return;
  const int itemId = Game::MasterDataAccessor::shopExchange().Find(medalId).itemId;
  App::SpriteUtils::SetSprite(::EnumList::SpriteType::Item, std::to_string(itemId), medal.get(), nullptr);
}

// The trades left as message 1245; nullopt for an unlimited reward.
std::optional<std::string> LeftText(const ::DTO::DTOShopExchangeDetail& detail, int medalId) {
  // Zero trades left is still a value and gives a text; only a reward without a limit gives
  // nullopt, which the popups use to hide the limit display.
  const auto left = TradesLeft(detail, TradesDone(medalId, detail.id));
  if (!left) return std::nullopt;
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_left_value_bold, {*left});
}

// Null when the manager is absent or not ready yet; both Open functions then return without
// showing anything. exists() comes first because instance() is used only once it has passed.
PopupManager* ReadyPopups() {
  if (!PopupManager::exists() || !PopupManager::instance().IsReady()) return nullptr;
  return &PopupManager::instance();
}

}  // namespace

void ShopMedalExchangeConfirmPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopMedalExchangeConfirmPopup>("ShopMedalExchangeConfirmPopup")
      .Field("confirmText", &ShopMedalExchangeConfirmPopup::confirmText)
      .Field("_icon", &ShopMedalExchangeConfirmPopup::_icon)
      .Field("itemName", &ShopMedalExchangeConfirmPopup::itemName)
      .Field("ticketNumberBefore", &ShopMedalExchangeConfirmPopup::ticketNumberBefore)
      .Field("ticketNumberAfter", &ShopMedalExchangeConfirmPopup::ticketNumberAfter)
      .Field("ticketShortMessage", &ShopMedalExchangeConfirmPopup::ticketShortMessage)
      .Field("_exchangeLimit", &ShopMedalExchangeConfirmPopup::_exchangeLimit)
      .Field("_medal", &ShopMedalExchangeConfirmPopup::_medal);
}

// All figures are read once, here; a popup that stays open doesn't follow later changes of the
// counts.
void ShopMedalExchangeConfirmPopup::Initialize(::DTO::DTOShopExchangeDetail detail, int medalId) {
  const std::string name = RewardName(detail);
  SetText(confirmText, MessageMasterAccessor::GetFormatMessage(MessageDefine::medal_exchange_message_confirm, {name}));
  ShowReward(_icon, detail);
  SetText(itemName, name);
  ShowMedal(_medal, medalId);
  const auto left = LeftText(detail, medalId);
  if (UI::TextBase* limit = _exchangeLimit.get()) {
    // The text's parent is switched, so whatever else sits in that block disappears together with
    // the number for an unlimited reward.
    if (Engine::GameObject* block = limit->gameObject()->parent()) block->SetActive(left.has_value());
    if (left) limit->SetText(*left);
  }
  const int itemId = Game::MasterDataAccessor::shopExchange().Find(medalId).itemId;
  const std::int32_t before = OwnedItemCount(itemId);
  SetText(ticketNumberBefore, std::to_string(before));
  // An exact match is enough: with 10 items and a cost of 10 the trade is allowed and leaves "0".
  // With 5 items and a cost of 10 the result would be negative, so "-" is shown, the note appears
  // and the positive button goes.
  _shortOfItems = before < detail.cost;
  SetText(ticketNumberAfter, _shortOfItems ? std::string("-") : std::to_string(before - detail.cost));
  if (Engine::GameObject* note = ticketShortMessage.get()) note->SetActive(_shortOfItems);
  HidePositiveWhenShort();
}

// Only ever hides the button and never shows it again, so calling it repeatedly is harmless. It
// relies on _shortOfItems, which Initialize must have set before.
void ShopMedalExchangeConfirmPopup::HidePositiveWhenShort() {
  if (UI::ButtonBase* positive = GetPositiveButton(); positive && _shortOfItems)
    positive->gameObject()->SetActive(false);
}

void ShopMedalExchangeResultPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopMedalExchangeResultPopup>("ShopMedalExchangeResultPopup")
      .Field("resultText", &ShopMedalExchangeResultPopup::resultText)
      .Field("_icon", &ShopMedalExchangeResultPopup::_icon)
      .Field("itemName", &ShopMedalExchangeResultPopup::itemName)
      .Field("_exchangeLimit", &ShopMedalExchangeResultPopup::_exchangeLimit)
      .Field("_exchageLimitArea", &ShopMedalExchangeResultPopup::_exchageLimitArea);
}

void ShopMedalExchangeResultPopup::Initialize(::DTO::DTOShopExchangeDetail detail, int medalId) {
  const std::string name = RewardName(detail);
  SetText(resultText, MessageMasterAccessor::GetFormatMessage(MessageDefine::medal_exchange_message_1, {name}));
  ShowReward(_icon, detail);
  SetText(itemName, name);
  // The count comes from TradesDone at this moment and not from the detail passed in, which is the
  // same record the confirmation was given.
  const auto left = LeftText(detail, medalId);
  if (Engine::GameObject* area = _exchageLimitArea.get()) area->SetActive(left.has_value());
  if (left) SetText(_exchangeLimit, *left);
}

// Opens nothing, and so never runs the action, if the manager isn't ready or the popup can't be
// created.
void OpenShopMedalExchangeConfirmPopup(const ::DTO::DTOShopExchangeDetail& detail, int medalId,
                                       std::function<void()> onClickedPositive) {
  PopupManager* popups = ReadyPopups();
  if (!popups) return;
  auto* popup = popups->factory().Create<ShopMedalExchangeConfirmPopup>("ShopMedalExchangeConfirmPopup",
                                                                        popups->gameObject(), detail, medalId);
  if (!popup) return;
  popup->SetCallback(
      [] {
        // The manager is looked up again at the click, since the pointer obtained when opening may
        // no longer be valid by then.
        if (PopupManager::exists()) PopupManager::instance().Pop();
      },
      [onClickedPositive = std::move(onClickedPositive)] {
        // An empty std::function would throw when called, so it is tested first. The action runs
        // while the confirmation is still on the stack, and Pop names no popup, so the action
        // shouldn't push one before it returns; Trade opens the result from its success callback.
        if (onClickedPositive) onClickedPositive();
        if (PopupManager::exists()) PopupManager::instance().Pop();
      });
  // Has to stay after SetCallback, or the button setup could bring back a button that Initialize
  // had hidden.
  popup->HidePositiveWhenShort();
  popups->Push(popup);
}

// Takes one callback, as the player can only close it. Refreshing the page is left to the caller.
void OpenShopMedalExchangeResultPopup(const ::DTO::DTOShopExchangeDetail& detail, int medalId) {
  PopupManager* popups = ReadyPopups();
  if (!popups) return;
  auto* popup = popups->factory().Create<ShopMedalExchangeResultPopup>("ShopMedalExchangeResultPopup",
                                                                       popups->gameObject(), detail, medalId);
  if (!popup) return;
  popup->SetCallback([] {
    if (PopupManager::exists()) PopupManager::instance().Pop();
  });
  popups->Push(popup);
}

}  // namespace Velmo::Pages::Shop
