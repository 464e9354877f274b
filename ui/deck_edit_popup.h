// DeckEditPopup: a deck's name (cut to 8 characters when editing ends) and
// its label attribute, one toggle per attribute after "Sub". The openers
// read DeckName and DeckAttribute when OK is pressed. A bundle popup.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "player/records/card.h"
#include "ui/popup_base.h"

namespace Velmo::UI {

class DeckEditPopup : public Engine::ComponentBase<DeckEditPopup, PairPopupBase<std::string, Player::AttributeType>> {
 public:
  static constexpr std::size_t kMaxNameLength = 8;

  static void RegisterLayoutType();

  using PairPopupBase::Initialize;
  void Initialize(std::string name, Player::AttributeType attribute) override;
  void OnToggledAttribute(int attribute);
  void OnClickEndOfEdit();
  std::string DeckName() const;
  // The first toggle that is on, plus 1; 0 when none is.
  int DeckAttribute() const;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::InputField> _deckNameInput;
  std::vector<Engine::Handle<Engine::Toggle>> _attributeToggleList;
  Engine::Handle<Engine::Text> _labelingDescription;
};

}  // namespace Velmo::UI
