/*
 * Gives a news tab its look through the CUSTOM branch of the base class, building on the default
 * frame and grow.
 */
#include "app/widgets/webview_tab_button.h"

#include "app/widgets/tab_group.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void WebviewTabButton::RegisterLayoutType() {
  using T = WebviewTabButton;
  auto type = Engine::ComponentRegistry::Register<T>("WebviewTabButton");
  AddTabFields(type).Field("_onLabelColor", &T::_onLabelColor).Field("_offLabelColor", &T::_offLabelColor);
}

void WebviewTabButton::CustomInteractiveType(bool isOn) {
  FrameOutlineLook(isOn);
  // Must follow FrameOutlineLook, which colours the label from the base class's own colour pair.
  SetLabelColor(isOn ? _onLabelColor : _offLabelColor);
  if (UI::TextBase* label = ToggleTextBase()) {
    label->checkOutline = isOn;
    label->SetOutLine();
  }
}

}  // namespace Velmo::App
