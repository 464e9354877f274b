// ShopItemDetailPopup: what an event entry of the shop holds, one row per
// reward with its icon, name and count, and the event it belongs to. Any
// button pops it. A bundle popup ("initial/popup/shop/shopitemdetailpopup").
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "player/logic/shop_rules.h"
#include "ui/popup_base.h"
#include "ui/receive_rewards_result_list_item.h"
#include "ui/text_base.h"

namespace Velmo::App {
class Icon;
}

namespace Velmo::Pages::Shop {

class ShopItemDetailPopup : public Engine::ComponentBase<ShopItemDetailPopup, UI::PopupBase<Logic::ShopItem>> {
 public:
  static void RegisterLayoutType();
  using UI::PopupBase<Logic::ShopItem>::Initialize;
  void Initialize(Logic::ShopItem shopItem) override;
  // The reward rows made, in order.
  const std::vector<Engine::Handle<UI::ReceiveRewardsResultListItem>>& rows() const { return _rows; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _shopItemIcon.Remap(map);
    _nameText.Remap(map);
    _descriptionText.Remap(map);
    _attentionText.Remap(map);
    _itemTemplate.Remap(map);
    _scrollView.Remap(map);
  }

 private:
  Engine::Handle<App::Icon> _shopItemIcon;
  Engine::Handle<UI::TextBase> _nameText;
  Engine::Handle<UI::TextBase> _descriptionText;
  Engine::Handle<UI::TextBase> _attentionText;
  Engine::Handle<UI::ReceiveRewardsResultListItem> _itemTemplate;
  Engine::Handle<Engine::GameObject> _scrollView;  // the content that receives the rows
  std::vector<Engine::Handle<UI::ReceiveRewardsResultListItem>> _rows;
};

}  // namespace Velmo::Pages::Shop
