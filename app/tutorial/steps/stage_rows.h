// Row makers for the stage tables: one per kind of wait, so a table reads
// as state, what it waits for, action, next state.
#pragma once

#include <cstdint>
#include <span>

#include "app/tutorial/steps/stage_actions.h"
#include "app/tutorial/steps/table_stage.h"

namespace Velmo::Tutorial::StageRows {

using Action = void (*)();

template <class S>
constexpr std::int32_t N(S state) {
  return static_cast<std::int32_t>(state);
}

template <class S>
constexpr StageRow OnPage(S state, const char* page, Action action, S next) {
  return StageRow{N(state), StageWait::Page, page, TutorialHook::LessonStageListShown, action, N(next)};
}
template <class S>
constexpr StageRow OnHook(S state, TutorialHook hook, Action action, S next) {
  return StageRow{N(state), StageWait::Hook, {}, hook, action, N(next)};
}
template <class S>
constexpr StageRow On(S state, StageWait wait, Action action, S next) {
  return StageRow{N(state), wait, {}, TutorialHook::LessonStageListShown, action, N(next)};
}

inline constexpr StageWait kTalk = StageWait::Talk;
inline constexpr StageWait kReport = StageWait::Report;
inline constexpr StageWait kStory = StageWait::Story;
inline constexpr StageWait kDelay = StageWait::Delay;

}  // namespace Velmo::Tutorial::StageRows
