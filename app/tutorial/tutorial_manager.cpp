#include "app/tutorial/tutorial_manager.h"

namespace Velmo::Tutorial {

bool TutorialManager::HasAnyStep() {
  const TutorialManager& self = instance();
  return self._progressedStep.has_value() && self._currentStep.has_value();
}

void TutorialManager::Initialize(int32_t progressedStep) {
  _progressedStep = progressedStep;
  _currentStep.reset();
  _running = false;
}

void TutorialManager::StartTutorial() { _running = true; }

void TutorialManager::HideTalk() { _talkShown = false; }

void TutorialManager::DestroyComponents() {
  _running = false;
  _currentStep.reset();
  _talkShown = false;
}

}  // namespace Velmo::Tutorial
