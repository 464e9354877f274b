/*
 * Presets two toggle lists from the opener's values and reads each choice back as a list position.
 */
#include "ui/deck_recommend_popup.h"

#include "engine/ui/component_registry.h"

namespace Velmo::UI {

void DeckRecommendPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DeckRecommendPopup>("DeckRecommendPopup")
      .Field("_attributeToggleList", &DeckRecommendPopup::_attributeToggleList)
      .Field("_statusToggleList", &DeckRecommendPopup::_statusToggleList);
}

void DeckRecommendPopup::Initialize(Player::AttributeType attribute, Player::AttributeType kind) {
  for (int i = 0; i < kAttributeCount; ++i) {
    // The position is the attribute value itself, with no offset, so value 2 is the third toggle.
    // Each list is bounds-checked separately, as their lengths may differ.
    const auto at = static_cast<std::size_t>(i);
    if (at < _attributeToggleList.size())
      if (Engine::Toggle* toggle = _attributeToggleList[at].get())
        toggle->SetIsOn(i == static_cast<int>(attribute), false);
    if (at < _statusToggleList.size())
      if (Engine::Toggle* toggle = _statusToggleList[at].get()) toggle->SetIsOn(i == static_cast<int>(kind), false);
  }
}

int DeckRecommendPopup::FirstOn(const std::vector<Engine::Handle<Engine::Toggle>>& toggles) {
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    const Engine::Toggle* toggle = toggles[i].get();
    if (toggle && toggle->isOn) return static_cast<int>(i);
  }
  // 0 is a valid position, so "none" needs a negative value.
  return -1;
}

}  // namespace Velmo::UI
