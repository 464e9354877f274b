#include "app/tutorial/tutorial_step_machine.h"

#include <algorithm>
#include <utility>

#include "app/tutorial/tutorial_step_factory.h"
#include "player/store/user_data.h"

namespace Velmo::Tutorial {

TutorialStepMachine::TutorialStepMachine(TutorialStep step)
    : TutorialStepMachine(step, &TutorialStepFactory::CreateStep) {}

TutorialStepMachine::TutorialStepMachine(TutorialStep step, StepMaker maker)
    : _currentStep(step), _factory(std::move(maker)), _step(_factory(step)) {}

void TutorialStepMachine::StartTutorial() {
  if (_step) _step->Start();
}

void TutorialStepMachine::Update() {
  if (!_step) return;
  // The stage may call UpdateStep again from inside MoveNext (a talk with
  // no rows ends at once); the nested call moves the same object on, so it
  // is kept alive here until this call is done with it.
  ITutorialStep* held = _step.get();
  ++_depth;
  const bool goesOn = held->MoveNext();
  // A nested call that already ended this stage has set the next one.
  if (!goesOn && _step.get() == held) SetNextStep();
  if (--_depth == 0) _retired.clear();
}

void TutorialStepMachine::SetNextStep() {
  const std::int32_t reported = Player::UserData::tutorialProgressedStep();
  const std::int32_t next = std::max(static_cast<std::int32_t>(_currentStep) + 1, reported);
  _currentStep = static_cast<TutorialStep>(next);
  std::unique_ptr<ITutorialStep> previous = std::exchange(_step, _factory(_currentStep));
  // The stage that ended may still be on the call stack of a nested update;
  // it goes once that returns.
  if (_depth > 0) _retired.push_back(std::move(previous));
}

}  // namespace Velmo::Tutorial
