#include "cli/play/frame_stepper.h"

#include <cmath>
#include <string>

namespace Velmo::Cli::Play {

SettleResult StepUntilSettled(PlaySession& session, const SettleRule& rule, const std::function<void()>& onFrame) {
  const double frame = session.FrameSeconds() > 0 ? session.FrameSeconds() : 1.0 / 30.0;
  const int quietFrames = std::max(1, static_cast<int>(std::ceil(rule.quietSeconds / frame)));
  const int maxFrames = std::max(1, static_cast<int>(std::ceil(rule.timeLimitSeconds / frame)));
  SettleResult result;
  std::string last = session.CurrentPage() + "\n" + session.DumpUI();
  int quiet = 0;
  while (result.frames < maxFrames) {
    session.Step();
    ++result.frames;
    if (onFrame) onFrame();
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
