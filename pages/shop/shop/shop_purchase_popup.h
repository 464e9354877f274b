// ShopPurchasePopup: how many pieces of one shop entry to buy. The count
// runs from 1 to the limit, the stock left or what the diamonds held pay
// for, whichever is smaller; below 1 the popup tells why (diamonds short,
// or nothing left to buy) and its positive button sends nothing. A bundle
// popup ("initial/popup/shop/shoppurchasepopup").
#pragma once

#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "player/logic/shop_rules.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"
#include "ui/text_base.h"

namespace Velmo::App {
class Icon;
}

namespace Velmo::Pages::Shop {

class ShopPurchasePopup : public Engine::ComponentBase<ShopPurchasePopup, UI::PopupBase<Logic::ShopItem>> {
 public:
  static void RegisterLayoutType();

  using UI::PopupBase<Logic::ShopItem>::Initialize;
  void Initialize(Logic::ShopItem item) override;
  int BuyCount() const { return _buyCount; }
  const Logic::ShopItem& item() const { return _item; }
  int GetLimitBuyCount() const;
  void UpdateUI(int buyCount);
  void OnClickedDecrease();
  void OnClickedIncrease();
  void OnChangedSlider(float value);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemIcon.Remap(map);
    _description.Remap(map);
    _beforeCurrency.Remap(map);
    _afterCurrency.Remap(map);
    _itemName.Remap(map);
    _itemBuyCount.Remap(map);
    _btnDecrease.Remap(map);
    _btnIncrease.Remap(map);
    _itemBuySlider.Remap(map);
    _errorText.Remap(map);
  }

 private:
  void ConnectControls();

  Engine::Handle<App::Icon> _itemIcon;
  Engine::Handle<UI::TextBase> _description;
  Engine::Handle<UI::TextBase> _beforeCurrency;
  Engine::Handle<UI::TextBase> _afterCurrency;
  Engine::Handle<UI::TextBase> _itemName;
  Engine::Handle<UI::TextBase> _itemBuyCount;
  Engine::Handle<UI::ButtonBase> _btnDecrease;
  Engine::Handle<UI::ButtonBase> _btnIncrease;
  Engine::Handle<Engine::Slider> _itemBuySlider;
  Engine::Handle<UI::TextBase> _errorText;

  int _buyCount = 0;
  Logic::ShopItem _item;
};

}  // namespace Velmo::Pages::Shop
