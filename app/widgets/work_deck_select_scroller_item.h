// One page of the work deck carousel, also the deck row of the work result
// page: the deck's card icons in slot order with a mask per slot. Slots the
// player's level has not unlocked show an empty icon and the level that
// unlocks them; open slots without a card show the no-card-yet look. With
// part texts asked for, the labels show the work's parts.
#pragma once

#include <vector>

#include "app/shell/icon.h"
#include "app/widgets/work_deck_release_lock_mask_item.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "player/records/card.h"

namespace Velmo::App {

class WorkDeckSelectScrollerItem : public Engine::ComponentBase<WorkDeckSelectScrollerItem, Engine::ListViewCell> {
 public:
  void Initialize(bool showPartText = false, int workId = 0, int eventId = 0, bool isEncore = false);
  // One entry per slot, none for an empty slot.
  void SetData(const std::vector<const Player::Card*>& cards);

  const std::vector<Engine::Handle<Icon>>& IconList() const { return _iconList; }
  const std::vector<Engine::Handle<WorkDeckReleaseLockMaskItem>>& masks() const { return _releaseLockMaskObjs; }
  const std::vector<Engine::Handle<Engine::Text>>& partTexts() const { return _partTexts; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

  // The level that unlocks slot `index`, 0 when no level does.
  static int UnlockLevel(size_t index);

 private:
  std::vector<Engine::Handle<Icon>> _iconList;
  Engine::Handle<Engine::GameObject> _partLabelArea;  // may be absent
  std::vector<Engine::Handle<Engine::Text>> _partTexts;
  bool _showLockedCard = false;
  std::vector<Engine::Handle<WorkDeckReleaseLockMaskItem>> _releaseLockMaskObjs;
};

}  // namespace Velmo::App
