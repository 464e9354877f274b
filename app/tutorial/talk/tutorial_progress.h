// The tutorial's progress display: a gauge and two rows of stage marks, one
// in the middle of the screen for the first stage and one in the upper
// right corner from the lesson on. The tutorial controller makes it once.
#pragma once

#include "app/settings/tutorial_step.h"
#include "app/tutorial/talk/tutorial_focus_target.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"

namespace Velmo::Tutorial {

class TutorialProgress : public Engine::ComponentBase<TutorialProgress> {
 public:
  enum class SliderPosition : int { Center = 0, UpperRight = 1 };

  Engine::Handle<Engine::Slider> _progressSlider;
  Engine::Handle<TutorialStepSlider> _centerStepSlider;
  Engine::Handle<TutorialStepSlider> _connerStepSlider;
  Engine::Handle<Engine::GameObject> _backgroundImage;

  void Initialize(TutorialProgressStep step);
  void ShowSliderAtPosition(SliderPosition sliderPosition, bool isShow);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _progressSlider.Remap(map);
    _centerStepSlider.Remap(map);
    _connerStepSlider.Remap(map);
    _backgroundImage.Remap(map);
  }
  static void RegisterLayoutType();
};

}  // namespace Velmo::Tutorial
