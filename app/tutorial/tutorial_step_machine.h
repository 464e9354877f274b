// The step machine: the last completed stage it counts from and the one
// stage object it holds. Update moves the held stage on; a stage that ends
// is replaced by the one after the larger of its own number and the
// server's latest, so a request that reports several stages skips them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/settings/tutorial_step.h"

namespace Velmo::Tutorial {

class TutorialStepMachine {
 public:
  // Makes the stage that follows a completed step (the factory's CreateStep).
  using StepMaker = std::function<std::unique_ptr<ITutorialStep>(TutorialStep)>;

  explicit TutorialStepMachine(TutorialStep step);
  TutorialStepMachine(TutorialStep step, StepMaker maker);

  TutorialStep CurrentStep() const { return _currentStep; }
  bool HasAnyStep() const { return static_cast<bool>(_step); }
  bool NeedUpdateIfSceneChanged() const { return _step && _step->NeedUpdateIfSceneChanged(); }
  std::string_view AwaitedPage() const { return _step ? _step->AwaitedPage() : std::string_view{}; }
  bool AwaitsHook(TutorialHook hook) const { return _step && _step->AwaitsHook(hook); }
  bool AwaitsTrigger(TutorialTrigger trigger) const { return _step && _step->AwaitsTrigger(trigger); }

  // The stage object held now; null when the tutorial is over.
  const ITutorialStep* Step() const { return _step.get(); }

  void StartTutorial();
  // The held stage's MoveNext; at its end the next stage (without Start).
  void Update();
  void SetNextStep();

 private:
  TutorialStep _currentStep;
  StepMaker _factory;
  std::unique_ptr<ITutorialStep> _step;
  // Stages replaced while an Update further up the call stack still runs
  // inside them; freed when the outermost Update returns.
  std::vector<std::unique_ptr<ITutorialStep>> _retired;
  int _depth = 0;
};

}  // namespace Velmo::Tutorial
