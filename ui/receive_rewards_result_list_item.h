// A row of the reward result list: the least the dotted list needs of it,
// the dotted line under the row that the last row hides. The row's reward
// fields come with the home pages.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Velmo::UI {

class ReceiveRewardsResultListItem : public Engine::ComponentBase<ReceiveRewardsResultListItem> {
 public:
  Engine::Handle<Engine::GameObject> _dottedLine;

  // The last row of the list shows no dotted line under it.
  void updateLastItemState(bool isLast) {
    if (auto* line = _dottedLine.get()) line->SetActive(!isLast);
  }

  void RemapReferences(const Engine::ReferenceMap& map) override { _dottedLine.Remap(map); }
};

}  // namespace Velmo::UI
