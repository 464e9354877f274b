// The rows of the item shop: a row (ShopListItem) shows up to three
// entries (ShopItemListIcon), each with its name, price, picture, stock
// and sale-window marks. An entry follows the player store: every change
// rebuilds it from the present state, so counts and locks stay true.
#pragma once

#include <functional>
#include <vector>

#include "app/widgets/badge.h"
#include "engine/core/component.h"
#include "engine/ui/recycling_list_view.h"
#include "player/logic/shop_rules.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::App {
class Icon;
}

namespace Velmo::Pages::Shop {

using BuyAction = std::function<void(const Logic::ShopItem&)>;

class ShopItemListIcon : public Engine::ComponentBase<ShopItemListIcon> {
 public:
  static void RegisterLayoutType();

  void Create(Logic::ShopItem item, BuyAction buyAction);
  void Buy();
  void OnClickedSetDetail();
  void UpdateView();
  // The sale countdown, each frame.
  void UpdateTime();
  void Update() override { UpdateTime(); }
  const Logic::ShopItem& item() const { return _item; }
  UI::ButtonBase* Button() const { return _button.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _name.Remap(map);
    _price.Remap(map);
    _icon.Remap(map);
    _limitedView.Remap(map);
    _timeLimitBaloon.Remap(map);
    _timeLimitText.Remap(map);
    _timeRemainText.Remap(map);
    _upperLimit.Remap(map);
    _upperLimitText.Remap(map);
    _resetTimeText.Remap(map);
    _lock.Remap(map);
    _newBadge.Remap(map);
    _setDetailButton.Remap(map);
    _button.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void SetNewEventItemBadge();

  Engine::Handle<UI::TextBase> _name;
  Engine::Handle<UI::TextBase> _price;
  Engine::Handle<App::Icon> _icon;
  Engine::Handle<Engine::GameObject> _limitedView;
  Engine::Handle<Engine::GameObject> _timeLimitBaloon;
  Engine::Handle<UI::TextBase> _timeLimitText;
  Engine::Handle<UI::TextBase> _timeRemainText;
  Engine::Handle<Engine::GameObject> _upperLimit;
  Engine::Handle<UI::TextBase> _upperLimitText;
  Engine::Handle<UI::TextBase> _resetTimeText;
  Engine::Handle<Engine::GameObject> _lock;
  Engine::Handle<App::Badge> _newBadge;
  Engine::Handle<UI::ButtonBase> _setDetailButton;
  Engine::Handle<UI::ButtonBase> _button;

  Logic::ShopItem _item;
  BuyAction _buyAction;
  bool _purchasable = true;
  bool _connected = false;
};

class ShopListItem : public Engine::ComponentBase<ShopListItem, Engine::ListViewCell> {
 public:
  static constexpr int kColumns = 3;
  static void RegisterLayoutType();

  // Shows the entries `index` to `index` + 2 of the list that exist; the
  // other places hide.
  void Create(const std::vector<Logic::ShopItem>& shopItemList, int index, const BuyAction& buyAction);
  std::vector<ShopItemListIcon*> Icons() const;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& icon : _icons) icon.Remap(map);
  }

 private:
  std::vector<Engine::Handle<ShopItemListIcon>> _icons;
};

}  // namespace Velmo::Pages::Shop
