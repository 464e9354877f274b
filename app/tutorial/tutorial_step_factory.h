// Which stage follows a completed one, and the stage object for it. The
// stage classes are added beside the pages they lead through; until a
// stage's class exists the factory makes no object for it, so the login
// finds no stage to wait for and opens the home page.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/tutorial/tutorial_step.h"

namespace Velmo::Tutorial {

class TutorialStepFactory {
 public:
  // The class name of the stage that follows `step`; nothing once the
  // tutorial is over (Conclusion, or a value past it).
  static std::optional<std::string_view> NextStageName(TutorialStep step);
  // A new object of the stage that follows `step`; null when the tutorial
  // is over or that stage has no class yet.
  static std::unique_ptr<ITutorialStep> CreateStep(TutorialStep step);
};

}  // namespace Velmo::Tutorial
