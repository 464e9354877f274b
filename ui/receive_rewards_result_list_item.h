// A row of the reward result list: the reward's icon, name and count, and
// the dotted line under the row that the last row hides.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "player/records/progress.h"

namespace Velmo::UI {

class ReceiveRewardsResultListItem : public Engine::ComponentBase<ReceiveRewardsResultListItem> {
 public:
  Engine::Handle<Engine::GameObject> _line;
  Engine::Handle<Engine::GameObject> _icon;  // carries the reward icon (UI::IRewardIcon)
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _countText;

  // The icon by type and master id without a count, the name from the
  // master tables, the count as "x{number}".
  void Initialize(const Logic::Reward& reward);

  // The last row of the list shows no dotted line under it.
  void updateLastItemState(bool isLast) {
    if (auto* line = _line.get()) line->SetActive(!isLast);
  }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _line.Remap(map);
    _icon.Remap(map);
    _nameText.Remap(map);
    _countText.Remap(map);
  }
};

}  // namespace Velmo::UI
