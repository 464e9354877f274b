/*
 * Registers the tab's layout fields and applies a selection to its button and frame. SetIsSelected
 * is the one place here that changes the look.
 */
#include "app/widgets/tab_button.h"

#include "engine/ui/component_registry.h"

namespace Velmo::App {

void TabButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TabButton>("TabButton")
      .Field("_button", &TabButton::_button)
      .Field("_badge", &TabButton::_badge)
      .Field("_unselectedSprite", &TabButton::_unselectedSprite)
      .Field("_selectedSprite", &TabButton::_selectedSprite)
      .Field("_unselectedColor", &TabButton::_unselectedColor)
      .Field("_selectedColor", &TabButton::_selectedColor)
      .Field("_frameObj", &TabButton::_frameObj)
      .Field("_isSelected", &TabButton::_isSelected);
}

// The value is stored before the visibility check, so IsSelected is current even for a hidden tab.
// Button and frame are looked up separately, and either may be missing.
void TabButton::SetIsSelected(bool value) {
  _isSelected = value;
  if (!gameObject() || !gameObject()->activeSelf()) return;
  if (UI::ButtonBase* button = _button.get()) {
    button->SetImage(value ? _selectedSprite : _unselectedSprite, false);
    button->SetFontColor(static_cast<std::uint32_t>(value ? _selectedColor : _unselectedColor));
  }
  if (Engine::GameObject* frame = _frameObj.get()) frame->SetActive(value);
}

}  // namespace Velmo::App
