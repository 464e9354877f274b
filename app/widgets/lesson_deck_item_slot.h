// LessonDeckItemSlot: one slot of a deck view on the deck page: the card's
// medium picture, name, series, level, limit breaks and the three
// parameters (one view object per CardViewType), or the empty look. A work
// slot the player's level has not unlocked yet shows the lock look with
// the level that unlocks it, and its tap does nothing.
#pragma once

#include <optional>
#include <string>

#include "app/widgets/base_deck_item_slot.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/card_attribute_image.h"

namespace Velmo::App {

class LessonDeckItemSlot : public Engine::ComponentBase<LessonDeckItemSlot, BaseDeckItemSlot> {
 public:
  static void RegisterLayoutType();

  void Initialize(int slotIndex, const std::optional<Player::Card>& card, bool isOtherDeck,
                  ClickedAction onClicked) override;
  void SwitchView(CardViewType view) override;
  // The lock look with the level that unlocks the slot; 0 opens it.
  void SetLockLevel(int unlockLevel);

  int slotIndex() const { return _slotIndex; }
  bool isLocked() const { return _lockLevel > 0; }
  const Engine::Image* picture() const { return _cardImage.get(); }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::Image> _cardImage;
  Engine::Handle<Engine::GameObject> _emptyView;
  Engine::Handle<UI::CardAttributeImage> _attributeImage;
  Engine::Handle<Engine::Text> _seriesText;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _limitBreakText;
  Engine::Handle<Engine::Text> _berryText;
  Engine::Handle<Engine::Text> _mintText;
  Engine::Handle<Engine::Text> _citrusText;
  Engine::Handle<Engine::Text> _potentialText;
  Engine::Handle<Engine::GameObject> _specialBaseImage;  // optional
  Engine::Handle<Engine::Text> _specialText;             // optional
  Engine::Handle<Engine::GameObject> _lockView;          // optional
  Engine::Handle<Engine::Text> _lockText;                // optional

  int _slotIndex = 0;
  int _lockLevel = 0;
};

}  // namespace Velmo::App
