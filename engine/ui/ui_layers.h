// The named layers the UI uses. Layers are plain numbers on scene objects;
// these are the names the app's code looks up.
#pragma once

#include <string_view>

namespace Velmo::Engine {

class UILayers {
 public:
  static constexpr int Default = 0;
  static constexpr int UI = 5;
  // Touch feedback drawn over everything (the tap ripple).
  static constexpr int TapEffect = 7;
  static constexpr int Popup = 8;

  // -1 for a name that is not a layer.
  static constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "UI") return UI;
    if (name == "TapEffect") return TapEffect;
    if (name == "Popup") return Popup;
    return -1;
  }
};

}  // namespace Velmo::Engine
