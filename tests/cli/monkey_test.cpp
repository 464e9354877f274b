// A seeded random player: from a fresh install past the first-run tutorial,
// a few hundred taps on whatever the screen offers (as velmo play numbers
// it), now and then the back key. After each the UI must settle on a
// screen with something to tap, and the broken-file message must never
// show. Once on a new player who played the tutorial by the checked-in
// script, once on the fixture player. A fault names the seed and the last
// steps taken, so the run can be replayed.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "cli/play/frame_stepper.h"
#include "cli/play/screen.h"
#include "engine/io/app_folders.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::CliTests {
namespace {

constexpr std::string_view kBrokenFile = "ダウンロードしたファイルが壊れています";
// The steps kept to tell how a fault was reached.
constexpr std::size_t kTrail = 25;

struct MonkeyCase {
  const char* name;
  const char* script;  // plays the install past the tutorial
  bool fixturePlayer;
  std::uint32_t seed;
  int steps;
};

class MonkeyTest : public ::testing::TestWithParam<MonkeyCase> {
 protected:
  void TearDown() override {
    session.reset();
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  // Why the screen is no good for a player, empty when it is.
  static std::string Fault(const Cli::Play::Screen& screen, const std::string& dump, bool settled) {
    if (dump.find(kBrokenFile) != std::string::npos) return "the broken-file popup";
    if (!settled) return "the UI did not settle";
    if (screen.TappableCount() == 0) return "nothing to tap";
    return {};
  }

  std::string Trail(const std::deque<std::string>& trail, const Cli::Play::Screen& screen) const {
    std::ostringstream out;
    out << "seed " << GetParam().seed << ", the last steps:\n";
    for (const std::string& step : trail) out << "  " << step << "\n";
    Cli::Play::PrintScreen(screen, out);
    return out.str();
  }

  Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_P(MonkeyTest, ARandomPlayerNeverMeetsADeadEndOrABrokenFile) {
  const MonkeyCase& c = GetParam();
  Cli::Play::AppSessionOptions options;
  options.fixturePlayer = c.fixturePlayer;
  PlayedSession played = PlayScript(dir.path() + "/install", VELMO_SHARE_DIR, c.script, options);
  session = std::move(played.session);
  ASSERT_EQ(played.status, 0) << played.transcript;
  ASSERT_EQ(session->CurrentPage(), "mypage") << played.transcript;

  Cli::Play::SettleRule rule;
  rule.timeLimitSeconds = 20;
  std::mt19937 dice(c.seed);
  std::deque<std::string> trail;
  for (int step = 0; step < c.steps; ++step) {
    const Cli::Play::SettleResult settled = Cli::Play::StepUntilSettled(*session, rule);
    ASSERT_FALSE(session->QuitRequested()) << Trail(trail, {});
    const std::string dump = session->DumpUI();
    const Cli::Play::Screen screen = Cli::Play::ReadScreen(dump, session->CurrentPage(), session->TapScope());
    const std::string fault = Fault(screen, dump, settled.settled);
    ASSERT_TRUE(fault.empty()) << fault << " on " << screen.page << " at step " << step << "; " << Trail(trail, screen);
    // The back key one time in twelve, else a tap on one of the widgets
    // that take taps now. On the home page and the title with nothing over
    // them the back key asks to end the app, which would end the run: it
    // is not pressed there.
    const bool backQuits = (screen.page == "mypage" || screen.page == "title") && session->TapScope().empty();
    std::string action;
    if (std::uniform_int_distribution<int>(0, 11)(dice) == 0 && !backQuits) {
      session->Back();
      action = "back";
    } else {
      const int count = screen.TappableCount();
      const std::string path = screen.TappablePath(std::uniform_int_distribution<int>(1, count)(dice));
      action = (session->Tap(path) ? "tap " : "missed ") + path;
    }
    trail.push_back(screen.page + ": " + action);
    if (trail.size() > kTrail) trail.pop_front();
  }
}

INSTANTIATE_TEST_SUITE_P(Players, MonkeyTest,
                         ::testing::Values(MonkeyCase{"NewPlayer", VELMO_TUTORIAL_SCRIPT, false, 54, 300},
                                           MonkeyCase{"FixturePlayer", VELMO_FIRST_RUN_SCRIPT, true, 54, 300}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Velmo::CliTests
