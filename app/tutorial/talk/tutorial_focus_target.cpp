/*
 * Measures the page elements a talk may spotlight and switches the marks of the progress display.
 * A row of marks passes the current step to its marks, and each decides for itself whether it is
 * lit. The registration gives layouts access to the fields by name, so a renamed field must keep
 * its string or the layouts must change with it.
 */
#include "app/tutorial/talk/tutorial_focus_target.h"

#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace Velmo::Tutorial {

TutorialRect TutorialFocusTarget::Rect() const {
  const Engine::GameObject* object = gameObject();
  const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect) return {};
  const Engine::Vector3& position = object->transform().localPosition;
  return {position.x, position.y, rect->sizeDelta.x, rect->sizeDelta.y};
}

void TutorialStepComponent::SetStepActivation(int currentStep) {
  // Works in both directions: a mark with _step 3 is dark at step 2, lit at 3 and 4, and goes dark
  // again if the step falls back to 2.
  if (Engine::GameObject* lit = _stepActiveGo.get()) lit->SetActive(currentStep >= _step);
}

void TutorialStepSlider::SetStepComponent(int currentStep) {
  for (const auto& component : _stepComponents)
    if (TutorialStepComponent* mark = component.get()) mark->SetStepActivation(currentStep);
}

void RegisterTutorialMarkTypes() {
  Engine::ComponentRegistry::Register<TutorialFocusTarget>("TutorialFocusTarget")
      .Field("_tag", &TutorialFocusTarget::_tag);
  Engine::ComponentRegistry::Register<TutorialStepComponent>("TutorialStepComponent")
      .Field("_stepActiveGo", &TutorialStepComponent::_stepActiveGo)
      .Field("_step", &TutorialStepComponent::_step);
  Engine::ComponentRegistry::Register<TutorialStepSlider>("TutorialStepSlider")
      .Field("_stepComponents", &TutorialStepSlider::_stepComponents);
}

}  // namespace Velmo::Tutorial
