// LessonResultUserLevel: the player's level, the experience fraction and two
// gauges on a result page (experience before the result, and after it),
// with count-up animations of 1 s after a 0.5 s pause. It holds at most one
// tween: a new start replaces the reference without stopping the old one.
#pragma once

#include <functional>
#include <string>

#include "app/widgets/circle_slider_accessory_image.h"
#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Velmo::App {

class LessonResultUserLevel : public Engine::ComponentBase<LessonResultUserLevel> {
 public:
  using Action = std::function<void()>;

  static void RegisterLayoutType();

  // totalExp: the experience at which the level began; nextLevelExp: that
  // of the next level. At the top level both are the same: the gauges show
  // full instead of dividing by nothing.
  void SetData(int level, int baseExp, int totalExp, int nextLevelExp, int extraExp);
  void SetLevel(int level);
  void SetText(const std::string& exp, const std::string& next);
  void StartAnimation(float from, float to, Action callback);
  void StartExtraAnimation(float from, float to, Action callback);
  // Stops the tween where it stands; its callback does not run.
  void SkipAnimation();
  bool IsPlayingAnimation() const { return _animation.IsActive(); }

  // The gauge fraction of `exp` within [begin, next]; 1 when the span is
  // empty (the highest level).
  static float Fraction(int exp, int begin, int next);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _levelSlider.Remap(map);
    _levelText.Remap(map);
    _expText.Remap(map);
    _extraExpSlider.Remap(map);
    _accessoryImage.Remap(map);
  }

 private:
  Engine::Handle<Engine::Slider> _levelSlider;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _expText;
  Engine::Handle<Engine::Slider> _extraExpSlider;
  Engine::Handle<CircleSliderAccessoryImage> _accessoryImage;
  std::string _extraAccessorySprite;
  std::string _defaultAccessorySprite;
  Engine::TweenHandle _animation;
};

}  // namespace Velmo::App
