// TouchScreenImage: a tap prompt that blinks while shown: from invisible it
// fades in over 0.5 s, holds 0.5 s, fades out over 0.5 s, and again, for
// as long as it is shown. Every show starts the cycle from the beginning;
// hiding stops it.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace Velmo::App {

class TouchScreenImage : public Engine::ComponentBase<TouchScreenImage> {
 public:
  static constexpr double kFadeSeconds = 0.5;
  static constexpr double kHoldSeconds = 0.5;

  static void RegisterLayoutType();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FadeIn();
  void FadeOut();

  Engine::TweenHandle _sequence;
};

}  // namespace Velmo::App
