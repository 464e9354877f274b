// The frame stepper: after a tap (and at start-up) the client runs frame by
// frame until its UI has settled, that is, nothing is under way and the UI
// has not changed for a quiet spell of game time, or until a time limit of
// wall time, or until the run is interrupted.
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
};

struct SettleResult {
  bool settled = false;
  bool interrupted = false;
  int frames = 0;
};

// `onFrame` runs after every frame (the progress line).
SettleResult StepUntilSettled(PlaySession& session, const SettleRule& rule,
                              const std::function<void()>& onFrame = nullptr);

// Seconds of the steady clock.
double SteadySeconds();

}  // namespace Velmo::Cli::Play
