// A full-screen image whose masked wipe is driven by one number, its range:
// setting it hands the value to the image's material as "_Range" (0 the
// screen covered, 1 the mask clear).
#pragma once

#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace Velmo::Game {

class FadeImage : public Engine::ComponentBase<FadeImage> {
 public:
  static constexpr const char* kRangeProperty = "_Range";

  float Range() const { return _range; }
  void SetRange(float value) {
    _range = value;
    if (Engine::Image* image = this->image()) image->SetMaterialFloat(kRangeProperty, value);
  }
  Engine::Image* image() const { return GetComponent<Engine::Image>(); }

 private:
  float _range = 1;
};

}  // namespace Velmo::Game
