// The settle rule on a scripted session: busy frames and UI changes restart
// the quiet spell, a UI that never settles stops at the time limit, a page
// that plays on by itself is waited out (unless it goes on for ever on a
// screen that offers a tap), and a step can run until the screen changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cli/play/frame_stepper.h"

namespace {

using namespace Velmo::Cli::Play;

// Busy for `busyFrames`, its dump changing for `changingFrames`; 0.1 s frames.
class ScriptedSession : public PlaySession {
 public:
  ScriptedSession(int busyFrames, int changingFrames) : busy_(busyFrames), changing_(changingFrames) {}
  bool Start(std::string&) override { return true; }
  void Step() override { ++frame_; }
  int frame() const { return frame_; }
  double FrameSeconds() const override { return 0.1; }
  bool IsBusy() const override { return busy_ < 0 || frame_ < busy_; }
  std::string CurrentPage() const override { return "page"; }
  std::string DumpUI() const override {
    return changing_ < 0 || frame_ < changing_ ? std::to_string(frame_) : std::to_string(changing_);
  }

 private:
  int busy_;
  int changing_;
  int frame_ = 0;
};

// A wall clock that moves `perFrame` seconds with each frame of `session`.
std::function<double()> ClockOf(const ScriptedSession& session, double perFrame) {
  return [&session, perFrame] { return session.frame() * perFrame; };
}

TEST(FrameStepperTest, SettlesAfterAQuietSpellOrStopsAtTheLimit) {
  struct Case {
    const char* name;
    int busyFrames;
    int changingFrames;
    bool settled;
    int frames;
  };
  // Quiet spell 0.5 s = 5 frames, limit 3 s = 30 frames.
  const Case cases[] = {
      {"already quiet", 0, 0, true, 5},          {"busy for a while", 8, 0, true, 12},
      {"changing for a while", 0, 10, true, 15}, {"busy but unchanged, then changing", 4, 12, true, 17},
      {"always busy", -1, 0, false, 30},         {"always changing", 0, -1, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession session(c.busyFrames, c.changingFrames);
    int seen = 0;
    // The wall clock keeps pace with game time here.
    const SettleResult result =
        StepUntilSettled(session, SettleRule{0.5, 3.0, ClockOf(session, 0.1), nullptr}, [&] { ++seen; });
    EXPECT_EQ(result.settled, c.settled);
    EXPECT_EQ(result.frames, c.frames);
    EXPECT_EQ(seen, result.frames) << "the frame callback runs once a frame";
  }
}

// The limit is wall time, whatever the frames' share of game time: frames
// of about a millisecond each run 3,072 of them in 3 s (game time would
// have stopped after 30), frames that take a second run 3.
TEST(FrameStepperTest, TheTimeLimitCountsWallSeconds) {
  struct Case {
    double secondsPerFrame;
    int frames;
  };
  for (const Case& c : {Case{1.0 / 1024, 3072}, Case{1.0, 3}}) {
    SCOPED_TRACE(c.secondsPerFrame);
    ScriptedSession session(-1, 0);
    const SettleResult result = StepUntilSettled(session, SettleRule{0.5, 3.0, ClockOf(session, c.secondsPerFrame)});
    EXPECT_FALSE(result.settled);
    EXPECT_EQ(result.frames, c.frames);
  }
}

TEST(FrameStepperTest, AnInterruptEndsTheStepAtOnce) {
  ScriptedSession session(-1, 0);
  SettleRule rule{0.5, 3.0, ClockOf(session, 0.1)};
  rule.interrupted = [&session] { return session.frame() >= 4; };
  const SettleResult result = StepUntilSettled(session, rule);
  EXPECT_TRUE(result.interrupted);
  EXPECT_FALSE(result.settled);
  EXPECT_EQ(result.frames, 4);
}

// A page that plays on by itself for `playingFrames` (for ever when
// negative), showing a button from `tapFrom` on (never when negative) and
// a new text at `changeAt` (never when negative); 0.1 s frames.
class PlayingSession : public PlaySession {
 public:
  PlayingSession(int playingFrames, int tapFrom, int changeAt = -1)
      : playing_(playingFrames), tapFrom_(tapFrom), changeAt_(changeAt) {}
  bool Start(std::string&) override { return true; }
  void Step() override { ++frame_; }
  int frame() const { return frame_; }
  double FrameSeconds() const override { return 0.1; }
  bool IsBusy() const override { return false; }
  bool PlaysOn() const override { return playing_ < 0 || frame_ < playing_; }
  std::string CurrentPage() const override { return "page"; }
  std::string TapScope() const override { return {}; }
  std::string DumpUI() const override {
    std::string dump = "== ui ==\npage/Caption  text \"";
    dump += changeAt_ >= 0 && frame_ >= changeAt_ ? "after\"\n" : "before\"\n";
    if (tapFrom_ >= 0 && frame_ >= tapFrom_) dump += "page/Next  button\n";
    return dump;
  }

 private:
  int playing_, tapFrom_, changeAt_;
  int frame_ = 0;
};

TEST(FrameStepperTest, APageThatPlaysOnByItselfIsWaitedOut) {
  struct Case {
    const char* name;
    int playingFrames, tapFrom;
    bool settled, playedOn;
    int frames;
  };
  // Quiet spell 5 frames, play-on spell 50 frames, limit 100 frames.
  const Case cases[] = {
      {"an opening of 4 s with a tap at hand", 40, 0, true, true, 40},
      {"a view of 6 s with nothing to tap", 60, -1, true, true, 60},
      {"playing for ever beside a tap", -1, 0, true, false, 50},
      {"playing for ever with nothing to tap", -1, -1, false, false, 100},
      {"nothing plays", 0, -1, true, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayingSession session(c.playingFrames, c.tapFrom);
    SettleRule rule{0.5, 10.0, [&session] { return session.frame() * 0.1; }, nullptr, 5.0};
    const SettleResult result = StepUntilSettled(session, rule);
    EXPECT_EQ(result.settled, c.settled);
    EXPECT_EQ(result.playedOn, c.playedOn);
    EXPECT_EQ(result.frames, c.frames);
  }
}

TEST(FrameStepperTest, AStepCanRunUntilTheScreenChanges) {
  PlayingSession session(0, 0, 30);
  SettleRule rule{0.5, 10.0, [&session] { return session.frame() * 0.1; }};
  SettleResult result = StepUntilSettled(session, rule, nullptr, SettleGoal::Change);
  EXPECT_TRUE(result.settled);
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(result.frames, 35) << "the change at frame 30, then the quiet spell";

  PlayingSession still(0, 0);
  const SettleRule stillRule{0.5, 10.0, [&still] { return still.frame() * 0.1; }};
  result = StepUntilSettled(still, stillRule, nullptr, SettleGoal::Change);
  EXPECT_FALSE(result.changed);
  EXPECT_FALSE(result.settled);
  EXPECT_EQ(result.frames, 100) << "nothing changed within the limit";
}

}  // namespace
