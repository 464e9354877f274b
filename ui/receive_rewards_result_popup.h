// ReceiveRewardsResultPopup: the rewards just received, one row each under a
// title, an alert line and a description. The list cannot be scrolled
// during the open animation and starts at the top. A bundle popup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "player/records/progress.h"
#include "ui/item_list_with_dotted_line.h"
#include "ui/popup_base.h"

namespace Velmo::UI {

struct ReceiveRewardsResultPopupParam {
  std::vector<Logic::Reward> rewardList;  // in display order
  std::string alert;
  std::string title;
  std::string description;
};

class ReceiveRewardsResultPopup
    : public Engine::ComponentBase<ReceiveRewardsResultPopup, PopupBase<ReceiveRewardsResultPopupParam>> {
 public:
  using Param = ReceiveRewardsResultPopupParam;

  static void RegisterLayoutType();

  // No rewards: the layout stays as it is, without texts or rows.
  void Initialize(Param param) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    _alertText.Remap(map);
    _title.Remap(map);
    _description.Remap(map);
    _itemTemplate.Remap(map);
    _itemList.Remap(map);
  }

 protected:
  void OnOpened() override;

 private:
  Engine::Handle<Engine::ScrollRect> _scroller;
  Engine::Handle<Engine::Text> _alertText;
  Engine::Handle<Engine::Text> _title;
  Engine::Handle<Engine::Text> _description;
  Engine::Handle<ReceiveRewardsResultListItem> _itemTemplate;
  Engine::Handle<ItemListWithDottedLine> _itemList;
};

}  // namespace Velmo::UI
