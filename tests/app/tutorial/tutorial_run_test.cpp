// The tutorial in the app against the local game server: a new player's
// first login opens the prologue, its end reports step 1 once and leads
// home, where the first home stage talks after its pause; a player whose
// server step is further on resumes at the stage after it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tutorial/steps/table_stage.h"
#include "app/tutorial/tutorial_manager.h"
#include "cli/play/local_services.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "server/game_server.h"
#include "story/play/story_manager.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::TutorialTests {
namespace {

using Tutorial::TutorialManager;

constexpr int kMaxFrames = 30 * 120;

// The first run's lines up to the login: the bonus displays come after the
// tutorial, so the back keys that pass them are left out.
std::string FirstRunToLogin() {
  std::string script = CliTests::ReadWhole(VELMO_FIRST_RUN_SCRIPT);
  while (script.ends_with("back\n")) script.resize(script.size() - 5);
  // Without the header's option the new player starts at the server's step.
  return script.substr(script.find('\n', script.find("--past-tutorial")) + 1);
}

class TutorialRunTest : public ::testing::Test {
 protected:
  void TearDown() override {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  // A fresh install whose new player the server registers at `step`.
  void Start(std::int64_t step) {
    Cli::Play::AppSessionOptions options;
    options.newPlayerTutorialStep = step;
    const std::string folder = dir.path() + "/" + std::to_string(step);
    const std::string script = dir.path() + "/first_run.txt";
    {
      std::ofstream out(script);
      out << FirstRunToLogin();
    }
    CliTests::PlayedSession played = CliTests::PlayScript(folder, VELMO_SHARE_DIR, script, options);
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
  }

  bool RunUntil(const std::function<bool()>& done) { return CliTests::StepUntil(*session, done, kMaxFrames); }
  Server::GameServer& server() { return session->services()->server(); }
  std::vector<std::int64_t> ReportedSteps() {
    std::vector<std::int64_t> steps;
    for (const auto& record : server().Log().Entries())
      if (record.path == "tutorial/progress") steps.push_back(record.post.as_object().at("step").as_int64());
    return steps;
  }
  static int HeldState() {
    const auto* stage = dynamic_cast<const Tutorial::TableStage*>(TutorialManager::instance().heldStep());
    return stage ? stage->state() : -1;
  }
  // The talk window advances its rows by taps; here a shown talk is ended
  // at once, as its last row's tap ends it.
  static void AdvanceTalk() { TutorialManager::instance().UpdateStep(); }

  Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
};

TEST_F(TutorialRunTest, ANewPlayerPlaysThePrologueAndMeetsTheFirstTalkAtHome) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "story"; })) << session->CurrentPage();
  EXPECT_TRUE(TutorialManager::HasAnyStep());
  EXPECT_EQ(TutorialManager::instance().currentStep(), Tutorial::TutorialStep::None);
  ASSERT_TRUE(RunUntil(
      [&] { return Game::Story::StoryManager::exists() && Game::Story::StoryManager::instance().isPlaying(); }));
  Game::Story::StoryManager::instance().isAutoNow = true;
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; })) << session->CurrentPage();
  EXPECT_EQ(ReportedSteps(), std::vector<std::int64_t>{1});
  // The home stage shows the progress, pauses, then talks.
  ASSERT_TRUE(RunUntil([&] { return TutorialManager::instance().talkStep() == 1; }));
  EXPECT_EQ(TutorialManager::instance().currentStep(), Tutorial::TutorialStep::Prologue);
  EXPECT_EQ(HeldState(), 2);
  AdvanceTalk();
  EXPECT_EQ(HeldState(), 3) << "waits for the lesson list";
  // Another page coming in does not move it on.
  TutorialManager::instance().OnInAnimationFinish("mypage");
  EXPECT_EQ(HeldState(), 3);
  EXPECT_EQ(ReportedSteps(), std::vector<std::int64_t>{1}) << "each step once";
}

TEST_F(TutorialRunTest, ALoginResumesAtTheStageAfterTheServersStep) {
  const struct {
    std::int64_t step;
    const char* page;
  } cases[] = {{2, "lesson"}, {4, "work/game/index"}, {9, "mypage"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    ASSERT_NO_FATAL_FAILURE(Start(c.step));
    ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == c.page; })) << session->CurrentPage();
    EXPECT_EQ(static_cast<std::int64_t>(TutorialManager::instance().currentStep()), c.step);
    EXPECT_TRUE(TutorialManager::HasAnyStep());
    TearDown();
  }
}

}  // namespace
}  // namespace Velmo::TutorialTests
