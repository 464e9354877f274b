// A tutorial stage that waits for nothing and never ends: the tests that
// need a tutorial in play (the settings record not written, the back key
// ignored, the tutorial music) hold one through the manager's own machine.
#pragma once

#include <memory>

#include "app/tutorial/tutorial_manager.h"

namespace Velmo::TutorialTests {

class IdleStage : public Tutorial::ITutorialStep {
 public:
  bool NeedUpdateIfSceneChanged() const override { return false; }
  void Start() override {}
  bool MoveNext() override { return true; }
};

inline void HoldIdleStage(Tutorial::TutorialStep step = Tutorial::TutorialStep::Prologue) {
  Tutorial::TutorialManager::instance().Initialize(
      step, [](Tutorial::TutorialStep) { return std::make_unique<IdleStage>(); });
}

}  // namespace Velmo::TutorialTests
