// The marks the tutorial leaves on pages: `TutorialFocusTarget` tags a page
// element that a talk may spotlight, and the stage marks light the stages
// of the progress display that the player has reached.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Velmo::Tutorial {

// A rectangle in the coordinates of an element's parent.
struct TutorialRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const TutorialRect&, const TutorialRect&) = default;
};

class TutorialFocusTarget : public Engine::ComponentBase<TutorialFocusTarget> {
 public:
  std::string _tag;

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // Its local position and size; the zero rectangle without a rectangle
  // transform.
  TutorialRect Rect() const;
};

// One stage mark: lit from its stage on.
class TutorialStepComponent : public Engine::ComponentBase<TutorialStepComponent> {
 public:
  Engine::Handle<Engine::GameObject> _stepActiveGo;
  int _step = 0;

  void SetStepActivation(int currentStep);
  void RemapReferences(const Engine::ReferenceMap& map) override { _stepActiveGo.Remap(map); }
};

// One row of stage marks.
class TutorialStepSlider : public Engine::ComponentBase<TutorialStepSlider> {
 public:
  std::vector<Engine::Handle<TutorialStepComponent>> _stepComponents;

  void SetStepComponent(int currentStep);
  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& component : _stepComponents) component.Remap(map);
  }
};

// Registers the marks for layouts.
void RegisterTutorialMarkTypes();

}  // namespace Velmo::Tutorial
