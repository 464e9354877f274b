// ShopPurchaseCompletedPopup: what was just bought and, for a card-box
// extension, the capacity before and after. A bundle popup
// ("initial/popup/shop/shoppurchasecompletedpopup").
#pragma once

#include "engine/core/component.h"
#include "player/logic/shop_rules.h"
#include "ui/popup_base.h"
#include "ui/text_base.h"

namespace Velmo::App {
// A forward declaration is enough for the handle below; the .cpp calls Create on the icon and
// includes its full header.
class Icon;
}

namespace Velmo::Pages::Shop {

// The pair base gives Initialize two arguments, the item and the count that the opener passes to
// the popup factory.
class ShopPurchaseCompletedPopup
    : public Engine::ComponentBase<ShopPurchaseCompletedPopup, UI::PairPopupBase<Logic::ShopItem, int>> {
 public:
  static void RegisterLayoutType();

  using UI::PairPopupBase<Logic::ShopItem, int>::Initialize;
  // The using line above keeps the base's other Initialize overloads visible, which this override
  // would hide by name.
  void Initialize(Logic::ShopItem item, int buyCount) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemIcon.Remap(map);
    _description.Remap(map);
    _itemName.Remap(map);
    _cardMaxContainer.Remap(map);
    _cardMaxBefore.Remap(map);
    _cardMaxAfter.Remap(map);
  }

 private:
  Engine::Handle<App::Icon> _itemIcon;
  Engine::Handle<UI::TextBase> _description;
  Engine::Handle<UI::TextBase> _itemName;
  // Active for Inventory entries; the two texts below are filled only then.
  Engine::Handle<Engine::GameObject> _cardMaxContainer;
  Engine::Handle<UI::TextBase> _cardMaxBefore;
  Engine::Handle<UI::TextBase> _cardMaxAfter;
};

}  // namespace Velmo::Pages::Shop
