#include "cli/play/frame_stepper.h"

#include <chrono>
#include <cmath>
#include <string>

#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

int FramesOf(double seconds, double frame) { return std::max(1, static_cast<int>(std::ceil(seconds / frame))); }

bool SomethingToTap(PlaySession& session, const std::string& dump) {
  return ReadScreen(dump, {}, session.TapScope()).TappableCount() > 0;
}

}  // namespace

SettleResult StepUntilSettled(PlaySession& session, const SettleRule& rule, const std::function<void()>& onFrame,
                              SettleGoal goal) {
  const double frame = session.FrameSeconds() > 0 ? session.FrameSeconds() : 1.0 / 30.0;
  const int quietFrames = FramesOf(rule.quietSeconds, frame);
  const int playOnFrames = std::max(quietFrames, FramesOf(rule.playOnSeconds, frame));
  // The limit is the person's wait, so it counts wall time: a frame can take
  // much less than its share of game time (nothing to wait for) or more (a
  // slow machine).
  const std::function<double()> clock = rule.wallClock ? rule.wallClock : std::function<double()>(SteadySeconds);
  const double start = clock();
  SettleResult result;
  std::string lastDump = session.DumpUI();
  std::string lastPage = session.CurrentPage();
  int quiet = 0;
  bool playing = false;
  while (result.frames == 0 || clock() - start < rule.timeLimitSeconds) {
    session.Step();
    ++result.frames;
    if (onFrame) onFrame();
    if (rule.interrupted && rule.interrupted()) {
      result.interrupted = true;
      break;
    }
    std::string dump = session.DumpUI();
    std::string page = session.CurrentPage();
    const bool changed = dump != lastDump || page != lastPage;
    result.changed |= changed;
    if (session.IsBusy() || changed) {
      quiet = 0;
      lastDump = std::move(dump);
      lastPage = std::move(page);
      continue;
    }
    // Waiting for a change: the quiet spell counts from the first one.
    if (goal == SettleGoal::Change && !result.changed) continue;
    if (++quiet < quietFrames) continue;
    if (session.PlaysOn()) {
      // What plays on a screen the player can already use, unchanged for
      // the longer spell, goes on for ever; otherwise it is waited out.
      if (quiet < playOnFrames || !SomethingToTap(session, lastDump)) {
        playing = true;
        continue;
      }
    } else {
      result.playedOn = playing;
    }
    result.settled = true;
    break;
  }
  return result;
}

}  // namespace Velmo::Cli::Play
