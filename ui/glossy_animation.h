// A periodic shine over a picture: the shine image, clipped by a mask of
// the picture's own shape, sweeps from the top-left to the bottom-right
// corner of the component's rectangle every `intervalGlossy` seconds (plus
// one frame), each sweep lasting `_durationGlossy` seconds.
#pragma once

#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace Velmo::UI {

class GlossyAnimation : public Engine::ComponentBase<GlossyAnimation> {
 public:
  static constexpr float kShineWidthFactor = 1.5f;

  Engine::Handle<Engine::Image> _glossyImage;
  Engine::Handle<Engine::Image> _maskImage;
  float _durationGlossy = 1;
  float intervalGlossy = 3;
  Engine::Ease _easing = Engine::Ease::Linear;
  float _timer = 0;

  int sweeps() const { return sweeps_; }
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Sweep();
  int sweeps_ = 0;
};

}  // namespace Velmo::UI
