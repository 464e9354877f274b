#include "app/tutorial/tutorial_step_factory.h"

#include <array>

namespace Velmo::Tutorial {

namespace {

// Indexed by the last completed step.
constexpr std::array<std::string_view, 10> kNextStage{
    "TutorialStepPrologue", "TutorialStepBeforeLesson", "TutorialStepLesson",         "TutorialStepBeforeWork",
    "TutorialStepWork",     "TutorialStepMemory",       "TutorialStepCharaSelection", "TutorialStepCard",
    "TutorialStepGacha",    "TutorialStepConclusion",
};

}  // namespace

std::optional<std::string_view> TutorialStepFactory::NextStageName(TutorialStep step) {
  const auto value = static_cast<std::int32_t>(step);
  if (value < 0 || static_cast<std::size_t>(value) >= kNextStage.size()) return std::nullopt;
  return kNextStage[static_cast<std::size_t>(value)];
}

std::unique_ptr<ITutorialStep> TutorialStepFactory::CreateStep(TutorialStep step) {
  // No stage class is built yet: every stage reads as absent.
  static_cast<void>(NextStageName(step));
  return nullptr;
}

}  // namespace Velmo::Tutorial
