// The small spinner of fading dots shown on an image while its picture
// downloads: the dots sit on a circle sized from the parent's smaller side,
// the first straight up and the rest clockwise, and each flashes to full and
// fades out over one cycle, one after another around the circle. Both run
// when the component starts.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace Velmo::UI {

class ItemIndicator : public Engine::ComponentBase<ItemIndicator> {
 public:
  static constexpr float CIRCLE = 360.0f;

  float _loopSec = 0.8f;
  float _waitSec = 0.0f;
  std::vector<Engine::Handle<Engine::GameObject>> _dotList;
  float _radiusRatio = 0.3f;
  float _dotSizeRatio = 0.1f;

  // Places and sizes the dots from the parent's rectangle; nothing without
  // a parent rectangle.
  void LayoutDots();
  // Stops the dots' routines and starts them afresh.
  void PlayAnimations();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& dot : _dotList) dot.Remap(map);
  }

 protected:
  void Start() override;

 private:
  Engine::Routine AnimateDot(Engine::Handle<Engine::GameObject> dot, float delay);
};

}  // namespace Velmo::UI
