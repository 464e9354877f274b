// The checks a press of the lesson detail page's start button runs, in
// their order; the first that fails ends the press with its answer.
#pragma once

#include <cstdint>

namespace Velmo::Pages::Lesson {

enum class StartRefusal {
  None,             // the lesson starts
  Busy,             // a tutorial step runs or the deck carousel scrolls: nothing happens
  Closed,           // the lesson is not open now: toast "lesson_already_end"
  DeckNotFull,      // a deck slot is empty: message popup game_error / not enough cards
  NotEnoughPoints,  // the point recovery popup for "Lesson"
};

struct StartState {
  bool busy = false;
  bool open = true;
  bool fullDeck = true;
  std::int32_t lessonPoint = 0;
  std::int32_t cost = 0;
};

constexpr StartRefusal CheckStart(const StartState& s) {
  if (s.busy) return StartRefusal::Busy;
  if (!s.open) return StartRefusal::Closed;
  if (!s.fullDeck) return StartRefusal::DeckNotFull;
  if (s.lessonPoint < s.cost) return StartRefusal::NotEnoughPoints;
  return StartRefusal::None;
}

}  // namespace Velmo::Pages::Lesson
