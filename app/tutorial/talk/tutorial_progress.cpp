/*
 * Shows how far the tutorial has come, on a gauge and on two rows of marks. Initialize brings the
 * marks, the visible row and the gauge to one step, and can be called again for a later one.
 */
#include "app/tutorial/talk/tutorial_progress.h"

#include "app/tutorial/tutorial_manager.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Tutorial {

void TutorialProgress::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TutorialProgress>("TutorialProgress")
      .Field("_progressSlider", &TutorialProgress::_progressSlider)
      .Field("_centerStepSlider", &TutorialProgress::_centerStepSlider)
      .Field("_connerStepSlider", &TutorialProgress::_connerStepSlider)
      .Field("_backgroundImage", &TutorialProgress::_backgroundImage);
}

void TutorialProgress::Initialize(TutorialProgressStep step) {
  const int current = static_cast<int>(step);
  // Both rows are marked, whichever is visible, so a row shown later already has the right marks.
  if (TutorialStepSlider* center = _centerStepSlider.get()) center->SetStepComponent(current);
  if (TutorialStepSlider* corner = _connerStepSlider.get()) corner->SetStepComponent(current);
  // From Lesson on the corner row takes over from the middle one. For an earlier step neither row
  // is switched here and both keep the visibility they had.
  if (current >= static_cast<int>(TutorialProgressStep::Lesson)) {
    if (Engine::GameObject* background = _backgroundImage.get()) background->SetActive(false);
    ShowSliderAtPosition(SliderPosition::UpperRight, true);
    ShowSliderAtPosition(SliderPosition::Center, false);
  }
  if (Engine::Slider* gauge = _progressSlider.get()) gauge->SetValue(TutorialManager::ProgressValue(step));
}

void TutorialProgress::ShowSliderAtPosition(SliderPosition sliderPosition, bool isShow) {
  // Any position other than Center means the corner row. Hiding a row leaves the background alone;
  // only showing the corner row removes it.
  TutorialStepSlider* row =
      sliderPosition == SliderPosition::Center ? _centerStepSlider.get() : _connerStepSlider.get();
  if (row) row->gameObject()->SetActive(isShow);
  // The background belongs to the middle row only.
  if (sliderPosition == SliderPosition::UpperRight && isShow)
    if (Engine::GameObject* background = _backgroundImage.get()) background->SetActive(false);
}

}  // namespace Velmo::Tutorial
