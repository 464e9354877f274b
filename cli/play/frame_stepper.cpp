#include "cli/play/frame_stepper.h"

#include <chrono>
#include <cmath>
#include <string>

namespace Velmo::Cli::Play {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

SettleResult StepUntilSettled(PlaySession& session, const SettleRule& rule, const std::function<void()>& onFrame) {
  const double frame = session.FrameSeconds() > 0 ? session.FrameSeconds() : 1.0 / 30.0;
  const int quietFrames = std::max(1, static_cast<int>(std::ceil(rule.quietSeconds / frame)));
  // The limit is the person's wait, so it counts wall time: a frame can take
  // much less than its share of game time (nothing to wait for) or more (a
  // slow machine).
  const std::function<double()> clock = rule.wallClock ? rule.wallClock : std::function<double()>(SteadySeconds);
  const double start = clock();
  SettleResult result;
  std::string last = session.CurrentPage() + "\n" + session.DumpUI();
  int quiet = 0;
  while (result.frames == 0 || clock() - start < rule.timeLimitSeconds) {
    session.Step();
    ++result.frames;
    if (onFrame) onFrame();
    if (rule.interrupted && rule.interrupted()) {
      result.interrupted = true;
      break;
    }
    std::string now = session.CurrentPage() + "\n" + session.DumpUI();
    if (session.IsBusy() || now != last) {
      quiet = 0;
      last = std::move(now);
      continue;
    }
    if (++quiet >= quietFrames) {
      result.settled = true;
      break;
    }
  }
  return result;
}

}  // namespace Velmo::Cli::Play
