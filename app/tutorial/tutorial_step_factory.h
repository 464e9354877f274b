// Which stage follows a completed one, and the stage object for it (the
// stage classes of app/tutorial/steps).
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/settings/tutorial_step.h"

namespace Velmo::Tutorial {

class TutorialStepFactory {
 public:
  // The class name of the stage that follows `step`; nothing once the
  // tutorial is over (Conclusion, or a value past it).
  static std::optional<std::string_view> NextStageName(TutorialStep step);
  // A new object of the stage that follows `step`, in its state 0; null
  // when the tutorial is over.
  static std::unique_ptr<ITutorialStep> CreateStep(TutorialStep step);
};

}  // namespace Velmo::Tutorial
