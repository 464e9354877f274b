// LessonDeckItemSlot: one slot of a deck view on the deck page: the card's
// medium picture, name, series, level, limit breaks and the three
// parameters (one view object per CardViewType), or the empty look.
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

  int slotIndex() const { return _slotIndex; }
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

  int _slotIndex = 0;
};

}  // namespace Velmo::App
