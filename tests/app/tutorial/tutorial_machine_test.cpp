// The step machine and the controller over scripted stages: the stage that
// follows each server value, the skip over stages a request reported at
// once, the guards of UpdateStep, and a stage that moves itself on again
// from inside its own MoveNext.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tutorial/tutorial_manager.h"
#include "app/tutorial/tutorial_step_factory.h"
#include "engine/core/testing/frame_harness.h"
#include "player/store/user_data.h"

namespace Velmo::TutorialTests {
namespace {

using Player::UserData;
using Tutorial::ITutorialStep;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Tutorial::TutorialStepFactory;
using Tutorial::TutorialStepMachine;

// What every scripted stage did, in order: "<step>:<event>".
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A stage of `states` states; `onMove` runs inside MoveNext after the state
// moved on, as a stage's talk does.
class ScriptedStage : public ITutorialStep {
 public:
  ScriptedStage(int step, int states, std::function<void()> onMove)
      : step_(step), left_(states), onMove_(std::move(onMove)) {}
  ~ScriptedStage() override { Journal().push_back(std::to_string(step_) + ":gone"); }
  bool NeedUpdateIfSceneChanged() const override { return waitsForPage; }
  void Start() override { Journal().push_back(std::to_string(step_) + ":start"); }
  bool MoveNext() override {
    --left_;
    Journal().push_back(std::to_string(step_) + ":move");
    if (onMove_) std::exchange(onMove_, nullptr)();
    // Read after the nested call: a freed stage would show here.
    Journal().push_back(std::to_string(step_) + ":left " + std::to_string(left_));
    return left_ > 0;
  }
  bool waitsForPage = false;

 private:
  int step_;
  int left_;
  std::function<void()> onMove_;
};

// Makes a stage after each completed step below 10, of `states` states.
TutorialStepMachine::StepMaker Maker(int states, std::function<void()> onFirstMove = nullptr) {
  auto first = std::make_shared<std::function<void()>>(std::move(onFirstMove));
  return [states, first](TutorialStep step) -> std::unique_ptr<ITutorialStep> {
    if (static_cast<int>(step) >= 10) return nullptr;
    return std::make_unique<ScriptedStage>(static_cast<int>(step), states, std::exchange(*first, nullptr));
  };
}

class TutorialMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TutorialManager::ResetForTests();
    Journal().clear();
  }
  void TearDown() override { TutorialManager::ResetForTests(); }

  Engine::Testing::FrameHarness harness{0.1};
};

TEST_F(TutorialMachineTest, EachCompletedStepIsFollowedByItsStage) {
  const struct {
    int step;
    std::optional<std::string_view> stage;
  } cases[] = {
      {0, "TutorialStepPrologue"},
      {1, "TutorialStepBeforeLesson"},
      {2, "TutorialStepLesson"},
      {3, "TutorialStepBeforeWork"},
      {4, "TutorialStepWork"},
      {5, "TutorialStepMemory"},
      {6, "TutorialStepCharaSelection"},
      {7, "TutorialStepCard"},
      {8, "TutorialStepGacha"},
      {9, "TutorialStepConclusion"},
      {10, std::nullopt},
      {11, std::nullopt},
      {-1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_EQ(TutorialStepFactory::NextStageName(static_cast<TutorialStep>(c.step)), c.stage);
    EXPECT_EQ(TutorialStepFactory::CreateStep(static_cast<TutorialStep>(c.step)) != nullptr, c.stage.has_value());
  }
}

TEST_F(TutorialMachineTest, TheNextStageFollowsTheLargerOfTheCountAndTheServersValue) {
  // The character choice reports 7 and 8 before it moves on: the card stage
  // is skipped and the gacha stage follows.
  TutorialStepMachine machine(TutorialStep::Memory, Maker(1));
  UserData::set_tutorialProgressedStep(8);
  machine.Update();
  EXPECT_EQ(machine.CurrentStep(), TutorialStep::Card);
  ASSERT_TRUE(machine.HasAnyStep());
  // Without a report the count goes on by one.
  machine.Update();
  EXPECT_EQ(machine.CurrentStep(), TutorialStep::Gacha);
  machine.Update();
  EXPECT_EQ(machine.CurrentStep(), TutorialStep::Conclusion);
  EXPECT_FALSE(machine.HasAnyStep());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"6:move", "6:left 0", "6:gone", "8:move", "8:left 0", "8:gone",
                                                 "9:move", "9:left 0", "9:gone"}))
      << "a following stage is never started";
}

TEST_F(TutorialMachineTest, UpdateStepActsOnlyOnARunningHeldStage) {
  TutorialManager& tutorial = TutorialManager::instance();
  tutorial.UpdateStep();  // no machine yet
  EXPECT_FALSE(TutorialManager::HasAnyStep());

  tutorial.Initialize(TutorialStep::Lesson, Maker(3));
  ASSERT_TRUE(TutorialManager::HasAnyStep());
  tutorial.UpdateStep();
  EXPECT_TRUE(Journal().empty()) << "not started yet";

  tutorial.StartTutorial();
  tutorial.UpdateStep();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"3:start", "3:move", "3:left 2"}));

  // A return to the title drops the stage: the title saves and takes the
  // back key, and nothing moves until the next login.
  tutorial.DestroyComponents();
  EXPECT_FALSE(TutorialManager::HasAnyStep());
  EXPECT_FALSE(tutorial.isRunning());
  tutorial.UpdateStep();
  EXPECT_EQ(Journal().back(), "3:gone");
}

TEST_F(TutorialMachineTest, ANestedUpdateFromInsideAStageMovesItOnceMore) {
  TutorialManager& tutorial = TutorialManager::instance();
  // The first stage's talk has no rows: it ends at once and calls UpdateStep
  // from inside MoveNext, which ends the stage under the outer call.
  tutorial.Initialize(TutorialStep::Prologue, Maker(2, [] { TutorialManager::instance().UpdateStep(); }));
  tutorial.StartTutorial();
  tutorial.UpdateStep();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"1:start", "1:move", "1:move", "1:left 0", "1:left 0", "1:gone"}))
      << "the stage outlives the outer call and is replaced once";
  EXPECT_EQ(tutorial.currentStep(), TutorialStep::BeforeLesson) << "one stage on, not two";
  EXPECT_TRUE(TutorialManager::HasAnyStep());
}

TEST_F(TutorialMachineTest, APageThatAppearsMovesOnlyAStageWaitingForOne) {
  TutorialManager& tutorial = TutorialManager::instance();
  ScriptedStage* held = nullptr;
  tutorial.Initialize(TutorialStep::Lesson, [&held](TutorialStep step) -> std::unique_ptr<ITutorialStep> {
    auto stage = std::make_unique<ScriptedStage>(static_cast<int>(step), 5, nullptr);
    held = stage.get();
    return stage;
  });
  tutorial.StartTutorial();
  tutorial.OnInAnimationFinish("mypage");
  EXPECT_EQ(Journal(), std::vector<std::string>{"3:start"});
  held->waitsForPage = true;
  tutorial.OnInAnimationFinish("mypage");
  EXPECT_EQ(Journal().back(), "3:left 4");
}

TEST_F(TutorialMachineTest, SeedingFollowsTheStep) {
  TutorialManager& tutorial = TutorialManager::instance();
  tutorial.Initialize(TutorialStep::BeforeLesson, Maker(1));
  ASSERT_EQ(UserData::Lesson().Tutorial.size(), 1u);
  EXPECT_EQ(UserData::Lesson().Tutorial[0].masterId, 2);
  EXPECT_EQ(UserData::Lesson().Tutorial[0].isClear, 1);
  ASSERT_EQ(UserData::Memory().Story.Tutorial.size(), 1u);
  EXPECT_EQ(UserData::Memory().Story.Tutorial[0].readMasterId, 2);

  // Before the lesson the built-in lesson table is read; without its row 2
  // nothing is added.
  UserData::set_data(Player::User{});
  tutorial.Initialize(TutorialStep::Prologue, Maker(1));
  EXPECT_TRUE(UserData::Lesson().Tutorial.empty());
  EXPECT_TRUE(UserData::Memory().Story.Tutorial.empty());
}

TEST_F(TutorialMachineTest, TheProgressFillIsTheStepOverTheLastOne) {
  const float expected[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    EXPECT_FLOAT_EQ(TutorialManager::ProgressValue(static_cast<Tutorial::TutorialProgressStep>(step)), expected[step]);
  }
}

}  // namespace
}  // namespace Velmo::TutorialTests
