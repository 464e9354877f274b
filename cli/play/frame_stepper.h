// The frame stepper: after a tap (and at start-up) the client runs frame by
// frame until its UI has settled, that is, nothing is under way and the UI
// has not changed for a quiet spell of game time, or until a time limit.
// The quiet spell outlasts the popup animations and the buttons' guards
// against repeated presses, so the next tap lands on a UI that takes it.
#pragma once

#include <functional>

#include "cli/play/play_session.h"

namespace Velmo::Cli::Play {

struct SettleRule {
  double quietSeconds = 0.5;
  double timeLimitSeconds = 60;
};

struct SettleResult {
  bool settled = false;
  int frames = 0;
};

// `onFrame` runs after every frame (the progress line).
SettleResult StepUntilSettled(PlaySession& session, const SettleRule& rule,
                              const std::function<void()>& onFrame = nullptr);

}  // namespace Velmo::Cli::Play
