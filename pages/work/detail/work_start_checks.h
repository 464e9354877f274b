// The checks a tap on the work detail page's start runs, in their order:
// the first that applies ends the tap. Each outcome but `Start` names what
// the player sees instead.
#pragma once

#include <cstdint>

namespace Velmo::Pages::Work {

enum class StartCheck {
  Start,            // every check passed
  Scrolling,        // the team carousel still moves: nothing
  PointShortage,    // the activity point recovery popup
  TeamRule,         // the team fails the start-team rule
  FirstSlotEmpty,   // the team's first slot is empty
  EncoreOver,       // the encore's end time has passed: the popup leaves the page
  PassShortage,     // the event work needs an encounter pass the player lacks
  AlreadyStarting,  // a start is under way: nothing
  Tutorial,         // the tutorial opens the game itself: nothing
};

struct StartCheckInput {
  bool scrolling = false;
  std::int32_t workPoint = 0;   // the player's current activity points
  std::int32_t selectedAp = 0;  // the points the chosen boost spends
  bool isStartDeck = false;     // the first N slots hold cards
  bool isSetFirstDeck = false;  // slot 1 holds a card
  bool isEncoreStage = false;   // the level record is an encore's
  bool encoreValid = true;      // its end time lies ahead
  bool needsPass = false;       // an event work that needs an encounter pass
  bool runProgressing = false;  // the event's score record of the work runs
  std::int32_t passesHeld = 0;
  bool isStarting = false;
  bool tutorial = false;
};

StartCheck CheckStart(const StartCheckInput& in);

}  // namespace Velmo::Pages::Work
