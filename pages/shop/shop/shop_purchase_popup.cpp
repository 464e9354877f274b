/*
 * Lets the player choose a count and shows what it costs and leaves. Initialize sets up the range
 * and the error text; after that the buttons and the slider end in UpdateUI, which clamps the
 * count and refreshes the texts and controls that depend on it. The limit is not stored but worked
 * out again at each use. Confirm in the popup openers reads BuyCount on the positive button, and a
 * count of 0 there sends nothing.
 */
#include "pages/shop/shop/shop_purchase_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/shell/icon.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/shop/shop/shop_purchase_rules.h"
#include "player/logic/currency.h"

namespace Velmo::Pages::Shop {

using ::DTO::Accessor::MessageMasterAccessor;

void ShopPurchasePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ShopPurchasePopup>("ShopPurchasePopup")
      .Field("_itemIcon", &ShopPurchasePopup::_itemIcon)
      .Field("_description", &ShopPurchasePopup::_description)
      .Field("_beforeCurrency", &ShopPurchasePopup::_beforeCurrency)
      .Field("_afterCurrency", &ShopPurchasePopup::_afterCurrency)
      .Field("_itemName", &ShopPurchasePopup::_itemName)
      .Field("_itemBuyCount", &ShopPurchasePopup::_itemBuyCount)
      .Field("_btnDecrease", &ShopPurchasePopup::_btnDecrease)
      .Field("_btnIncrease", &ShopPurchasePopup::_btnIncrease)
      .Field("_itemBuySlider", &ShopPurchasePopup::_itemBuySlider)
      .Field("_errorText", &ShopPurchasePopup::_errorText);
}

// Adds listeners without looking for earlier ones, so Initialize has to run once per popup: after
// a second run one press on a button would step the count twice.
void ShopPurchasePopup::ConnectControls() {
  const Engine::Handle<ShopPurchasePopup> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (ShopPurchasePopup::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (ShopPurchasePopup* popup = self.get()) (popup->*action)();
    });
  };
  connect(_btnDecrease.get(), &ShopPurchasePopup::OnClickedDecrease);
  connect(_btnIncrease.get(), &ShopPurchasePopup::OnClickedIncrease);
  if (Engine::Slider* slider = _itemBuySlider.get()) {
    slider->onValueChanged.AddListener([self](float value) {
      if (ShopPurchasePopup* popup = self.get()) popup->OnChangedSlider(value);
    });
  }
}

// The stock is the one the item had when the popup opened, the diamonds are those held now. With
// 10 left, 250 diamonds and a price of 100 the limit is 2.
int ShopPurchasePopup::GetLimitBuyCount() const {
  return PurchaseLimit(_item.remaining, Logic::TotalDiamond(), _item.price);
}

void ShopPurchasePopup::Initialize(Logic::ShopItem item) {
  _item = std::move(item);
  if (App::Icon* icon = _itemIcon.get()) icon->Create(_item);
  if (UI::TextBase* before = _beforeCurrency.get()) before->SetText(std::to_string(Logic::TotalDiamond()));
  if (UI::TextBase* name = _itemName.get()) name->SetText(_item.Name());
  const int limit = GetLimitBuyCount();
  // Starts at 1 if anything can be bought, otherwise at the limit of 0.
  _buyCount = std::min(1, limit);
  Engine::Slider* slider = _itemBuySlider.get();
  UI::TextBase* error = _errorText.get();
  if (error) error->gameObject()->SetActive(limit < 1);
  if (limit < 1) {
    if (slider) {
      slider->minValue = 0;
      slider->maxValue = 0;
    }
    // A price below 1 is a faulty row: it is refused like a short purse.
    const bool short_ = _item.price < 1 || Logic::TotalDiamond() < _item.price;
    // Only the case of nothing left to buy disables the positive button. With diamonds short it
    // stays as it is, and Confirm ignores the press because the count is 0. If both apply, the
    // diamonds decide: no stock, 50 held and a price of 100 count as short.
    if (!short_) {
      if (UI::ButtonBase* positive = GetPositiveButton()) positive->SetEnable(false);
    }
    if (error) {
      error->SetText(MessageMasterAccessor::GetMessage(short_ ? MessageDefine::purchase_not_enough_dia
                                                              : MessageDefine::card_inventory_full));
    }
  } else if (slider) {
    // The range is set before UpdateUI below writes the count to the slider.
    slider->minValue = 1;
    slider->maxValue = static_cast<float>(limit);
  }
  ConnectControls();
  UpdateUI(_buyCount);
}

void ShopPurchasePopup::UpdateUI(int buyCount) {
  const int limit = GetLimitBuyCount();
  // The bounds are 1 to 5 for a limit of 5 and 0 to 0 for a limit of 0, so the lower one never
  // exceeds the upper, as std::clamp requires. If the limit has dropped to 3 meanwhile, a count of
  // 5 becomes 3.
  _buyCount = std::clamp(buyCount, std::min(1, limit), std::max(limit, 0));
  if (UI::TextBase* after = _afterCurrency.get())
    after->SetText(std::to_string(Logic::TotalDiamond() - PurchaseCost(_buyCount, _item.price)));
  if (UI::TextBase* count = _itemBuyCount.get())
    count->SetText(MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {_buyCount, limit}));
  // At a count of 1 there is no way down, at the limit none up; with a limit of 0 both buttons are
  // off.
  if (UI::ButtonBase* minus = _btnDecrease.get()) minus->SetEnable(_buyCount > 1);
  if (UI::ButtonBase* plus = _btnIncrease.get()) plus->SetEnable(_buyCount < limit);
  // Set without the change event: the value is this count already.
  if (Engine::Slider* slider = _itemBuySlider.get()) slider->SetValue(static_cast<float>(_buyCount), false);
  if (UI::TextBase* description = _description.get()) {
    // Priced for at least one piece, so that a popup with a count of 0 still names the price of
    // one and not 0.
    const std::int64_t cost = PurchaseCost(std::max(1, _buyCount), _item.price);
    description->SetText(MessageMasterAccessor::GetFormatMessage(MessageDefine::dialog_item_purchase_text,
                                                                 {std::to_string(cost), _item.Name()}));
  }
}

void ShopPurchasePopup::OnClickedDecrease() {
  if (_buyCount > 1) UpdateUI(_buyCount - 1);
}

void ShopPurchasePopup::OnClickedIncrease() {
  if (_buyCount < GetLimitBuyCount()) UpdateUI(_buyCount + 1);
}

// The fraction is dropped, so 2.9 counts as 2, and UpdateUI then moves the slider back onto the
// whole number.
void ShopPurchasePopup::OnChangedSlider(float value) { UpdateUI(static_cast<int>(std::trunc(value))); }

}  // namespace Velmo::Pages::Shop
