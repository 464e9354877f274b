/*
 * Maps the last completed step to the stage after it, once as a class name and once as a new
 * object. The name table and the switch hold the same ten stages in the same order, so a change to
 * one needs the same change in the other.
 */
#include "app/tutorial/tutorial_step_factory.h"

#include <array>

#include "app/tutorial/steps/tutorial_steps.h"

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
  // The sign is tested before the cast, because a negative number would turn into a huge index.
  // Ten entries make 0 to 9 valid; 10 gives nullopt.
  if (value < 0 || static_cast<std::size_t>(value) >= kNextStage.size()) return std::nullopt;
  return kNextStage[static_cast<std::size_t>(value)];
}

std::unique_ptr<ITutorialStep> TutorialStepFactory::CreateStep(TutorialStep step) {
  switch (step) {
    case TutorialStep::None: return std::make_unique<TutorialStepPrologue>();
    case TutorialStep::Prologue: return std::make_unique<TutorialStepBeforeLesson>();
    case TutorialStep::BeforeLesson: return std::make_unique<TutorialStepLesson>();
    case TutorialStep::Lesson: return std::make_unique<TutorialStepBeforeWork>();
    case TutorialStep::BeforeWork: return std::make_unique<TutorialStepWork>();
    case TutorialStep::Work: return std::make_unique<TutorialStepMemory>();
    case TutorialStep::Memory: return std::make_unique<TutorialStepCharaSelection>();
    case TutorialStep::CharaSelection: return std::make_unique<TutorialStepCard>();
    case TutorialStep::Card: return std::make_unique<TutorialStepGacha>();
    case TutorialStep::Gacha: return std::make_unique<TutorialStepConclusion>();
    // Reached by numbers cast to TutorialStep unchecked, such as a server value of -1; the null
    // leaves the step machine holding no stage.
    default: return nullptr;
  }
}

}  // namespace Velmo::Tutorial
