/*
 * Fills the popup from a name and an attribute, then answers DeckName and DeckAttribute straight
 * from the widgets, so no second copy of the choice can drift. Attribute a sits at list position a
 * - 1, both where Initialize sets the toggles and where DeckAttribute reads them.
 */
#include "ui/deck_edit_popup.h"

#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// The first `count` characters (code points) of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes (10xxxxxx) are not counted, so a cut lands only before a lead byte. For
    // "héy" and count 2, é takes bytes 1 and 2, and the cut falls at byte 3, giving "hé".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (chars == count) return text.substr(0, i);
    ++chars;
  }
  // Reached when the text has at most count characters, the empty text included.
  return text;
}

}  // namespace

void DeckEditPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DeckEditPopup>("DeckEditPopup")
      .Field("_deckNameInput", &DeckEditPopup::_deckNameInput)
      .Field("_attributeToggleList", &DeckEditPopup::_attributeToggleList)
      .Field("_labelingDescription", &DeckEditPopup::_labelingDescription);
}

void DeckEditPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _deckNameInput.Remap(map);
  for (auto& toggle : _attributeToggleList) toggle.Remap(map);
  _labelingDescription.Remap(map);
}

void DeckEditPopup::Initialize(std::string name, Player::AttributeType attribute) {
  const Engine::Handle<DeckEditPopup> self(this);
  if (Engine::InputField* input = _deckNameInput.get()) {
    input->SetTextWithoutNotify(std::move(name));
    // Cleared first, so a repeated Initialize leaves one listener; listeners added elsewhere go
    // too.
    input->onEndEdit.RemoveAllListeners();
    input->onEndEdit.AddListener([self](const std::string&) {
      if (DeckEditPopup* popup = self.get()) popup->OnClickEndOfEdit();
    });
  }
  for (int a = static_cast<int>(Player::AttributeType::Berry); a <= static_cast<int>(Player::AttributeType::Citrus);
       ++a) {
    const std::size_t index = static_cast<std::size_t>(a - 1);
    // A short list ends the loop, while an empty slot below is only skipped.
    if (index >= _attributeToggleList.size()) break;
    Engine::Toggle* toggle = _attributeToggleList[index].get();
    if (!toggle) continue;
    toggle->SetIsOn(a == static_cast<int>(attribute), false);
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.AddListener([self, a](bool) {
      if (DeckEditPopup* popup = self.get()) popup->OnToggledAttribute(a);
    });
  }
}

void DeckEditPopup::OnToggledAttribute(int attribute) {
  if (Engine::Text* text = _labelingDescription.get())
    text->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::card_team_labeling_confirm,
                                                         {MessageMasterAccessor::GetAttributeName(attribute)});
}

void DeckEditPopup::OnClickEndOfEdit() {
  Engine::InputField* input = _deckNameInput.get();
  // Measured in characters, not bytes; a name of exactly 8 stays untouched.
  if (!input || Engine::InputField::CharCount(input->text()) <= kMaxNameLength) return;
  input->SetTextWithoutNotify(FirstCharacters(input->text(), kMaxNameLength));
}

std::string DeckEditPopup::DeckName() const {
  const Engine::InputField* input = _deckNameInput.get();
  return input ? input->text() : std::string();
}

int DeckEditPopup::DeckAttribute() const {
  for (std::size_t i = 0; i < _attributeToggleList.size(); ++i) {
    const Engine::Toggle* toggle = _attributeToggleList[i].get();
    // Undoes the a - 1 offset: the third toggle, i = 2, gives 3.
    if (toggle && toggle->isOn) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace Velmo::UI
