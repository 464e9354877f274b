// The vertical list of reward rows in the reward result popup: rows are
// moved under the scroll view's content in the order they are added, and
// every row but the last shows its dotted line.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/scroll_rect.h"
#include "ui/receive_rewards_result_list_item.h"

namespace Velmo::UI {

class ItemListWithDottedLine : public Engine::ComponentBase<ItemListWithDottedLine> {
 public:
  Engine::Handle<Engine::ScrollRect> _scroller;
  std::vector<Engine::Handle<ReceiveRewardsResultListItem>> _items;

  // A row already in the list is ignored.
  void AddItem(ReceiveRewardsResultListItem* item);
  void UpdateLastItemIndex();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroller.Remap(map);
    for (auto& item : _items) item.Remap(map);
  }
};

}  // namespace Velmo::UI
