#include "app/widgets/webview_tab_button.h"

#include "app/widgets/tab_group.h"
#include "app/widgets/widget_fields.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void WebviewTabButton::RegisterLayoutType() {
  using T = WebviewTabButton;
  Engine::ComponentRegistry::Register<T>("WebviewTabButton")
      .Field("_tabGroup", &T::_tabGroup)
      .Field("_badge", &T::_badge)
      .Field("_toggleTextBase", &T::_toggleTextBase)
      .Field("_toggleTxt", &T::_toggleTxt)
      .Field("_selectedFrame", &T::_selectedFrame)
      .Field("_scaleOffset", &T::_scaleOffset)
      .Field("_scaleAnimDuration", &T::_scaleAnimDuration)
      .Property("_onLabelColor", WidgetFields::ColorTypeField(&T::_onLabelColor))
      .Property("_offLabelColor", WidgetFields::ColorTypeField(&T::_offLabelColor));
}

void WebviewTabButton::CustomInteractiveType(bool isOn) {
  FrameOutlineLook(isOn);
  SetLabelColor(isOn ? _onLabelColor : _offLabelColor);
  if (UI::TextBase* label = ToggleTextBase()) {
    label->checkOutline = isOn;
    label->SetOutLine();
  }
}

}  // namespace Velmo::App
