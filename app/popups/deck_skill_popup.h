// DeckSkillPopup: the skills of a deck's cards, one row per card in slot
// order (an empty slot has no skill and gets no row). A bundle popup.
#pragma once

#include "app/shell/icon.h"
#include "engine/core/component.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "player/records/deck.h"
#include "ui/popup_base.h"

namespace Velmo::App {

class DeckSkillPopupItem : public Engine::ComponentBase<DeckSkillPopupItem> {
 public:
  static void RegisterLayoutType();

  // The owned card's icon with its level and without the new mark, its
  // skill's name and description.
  void Initialize(const Player::Card& card);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _skillNameText.Remap(map);
    _skillDescriptionText.Remap(map);
    _cardIcon.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _skillNameText;
  Engine::Handle<Engine::Text> _skillDescriptionText;
  Engine::Handle<Icon> _cardIcon;
};

// The popup reads the deck only while it fills its rows, at creation.
class DeckSkillPopup : public Engine::ComponentBase<DeckSkillPopup, UI::PopupBase<const Player::Deck*>> {
 public:
  static void RegisterLayoutType();

  void Initialize(const Player::Deck* deck) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _scroll.Remap(map);
    _itemTemplate.Remap(map);
  }

 private:
  Engine::Handle<Engine::ScrollRect> _scroll;
  Engine::Handle<DeckSkillPopupItem> _itemTemplate;
};

}  // namespace Velmo::App
