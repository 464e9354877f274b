// The states each lesson kind makes for itself: its start, skip and end
// exchanges, its talk and its turn result; the event kind also its restart,
// card choice and ticket state, the tutorial its card choice.
#pragma once

#include <memory>

#include "pages/lesson/lesson/lesson_state.h"

namespace Velmo::Pages::Lesson {

struct MainKindStates {
  static constexpr bool kTickets = false;
  static constexpr bool kSkip = true;
  static std::unique_ptr<ILessonState> Create(State state);
};
struct DailyKindStates {
  static constexpr bool kTickets = false;
  static constexpr bool kSkip = true;
  static std::unique_ptr<ILessonState> Create(State state);
};
struct EventKindStates {
  static constexpr bool kTickets = true;
  static constexpr bool kSkip = true;
  static std::unique_ptr<ILessonState> Create(State state);
};
struct TutorialKindStates {
  static constexpr bool kTickets = false;
  static constexpr bool kSkip = false;
  static std::unique_ptr<ILessonState> Create(State state);
};

}  // namespace Velmo::Pages::Lesson
