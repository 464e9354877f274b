// WebviewTabButton: a tab of the news popup. It has the default tab look
// (frame and grow), then colours its label for on and off and outlines the
// label (the label's text settings) while on.
#pragma once

#include "app/widgets/tab_toggle_button_base.h"

namespace Velmo::App {

class WebviewTabButton : public Engine::ComponentBase<WebviewTabButton, TabToggleButtonBase> {
 public:
  WebviewTabButton() { _transitionType = TransitionType::CUSTOM; }

  // Set by the layout.
  Config::ColorType _onLabelColor = Config::ColorType::A;
  Config::ColorType _offLabelColor = Config::ColorType::C;
  static void RegisterLayoutType();

 protected:
  void CustomInteractiveType(bool isOn) override;
};

}  // namespace Velmo::App
