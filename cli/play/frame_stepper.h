// The frame stepper: after a command (and at start-up) the client runs
// frame by frame until its UI has settled, or until a time limit of wall
// time, or until the run is interrupted. A step settles when nothing is
// under way (IsBusy), the UI has not changed for a quiet spell of game time
// and nothing the page runs by itself is pending (PlaysOn: a timed wait, a
// tween, a movie). A page that plays on by itself thus runs until it waits
// on the player; work that goes on for ever on a page the player can use
// (a countdown, a blinking mark) does not hold the step: once the screen
// offers something to tap and stays unchanged for a longer spell, it has
// settled.
// The quiet spell outlasts the popup animations and the buttons' guards
// against repeated presses, so the next tap lands on a UI that takes it.
#pragma once

#include <functional>

#include "cli/play/play_session.h"

namespace Velmo::Cli::Play {

struct SettleRule {
  double quietSeconds = 0.5;     // game time
  double timeLimitSeconds = 60;  // wall time
  // Seconds of a monotonic wall clock; the steady clock when none.
  std::function<double()> wallClock;
  // Asked after every frame; true ends the step at once.
  std::function<bool()> interrupted;
  // Game time a screen with something to tap stays unchanged, while the
  // page still plays on, before what plays is taken to go on for ever.
  double playOnSeconds = 4.5;
};

struct SettleResult {
  bool settled = false;
  bool interrupted = false;
  // The step ran past the quiet spell because the page played on.
  bool playedOn = false;
  // The screen changed during the step.
  bool changed = false;
  int frames = 0;
};

enum class SettleGoal {
  Settle,  // run until the UI settles
  Change,  // run until the screen changes, then until it settles
};

// `onFrame` runs after every frame (the progress line, what plays).
SettleResult StepUntilSettled(PlaySession& session, const SettleRule& rule,
                              const std::function<void()>& onFrame = nullptr, SettleGoal goal = SettleGoal::Settle);

// Seconds of the steady clock.
double SteadySeconds();

}  // namespace Velmo::Cli::Play
