// The ten stages' tables driven by their triggers: each case gives the
// trigger, the state the stage is in after it and the talk then shown. A
// page other than the one a state waits for, a page event no state waits
// for, and a talk's end, a report or a story's end that comes while the
// state waits for something else, leave the stage where it is.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tutorial/steps/stage_actions.h"
#include "app/tutorial/steps/table_stage.h"
#include "app/tutorial/steps/tutorial_steps.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/testing/frame_harness.h"
#include "player/store/user_data.h"

namespace Velmo::TutorialTests {
namespace {

using Player::UserData;
using Tutorial::TableStage;
using Tutorial::TutorialHook;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Tutorial::TutorialTrigger;

enum class Kind { Page, Hook, Trigger, Delay };

struct Move {
  Kind kind;
  std::string_view page;
  TutorialHook hook;
  TutorialTrigger trigger;
  int stateAfter;  // -1: the stage has ended
  int talkAfter;   // the talk shown after the move; 0: not checked
};

Move Page(std::string_view page, int state, int talk = 0) { return {Kind::Page, page, {}, {}, state, talk}; }
Move On(TutorialHook hook, int state, int talk = 0) { return {Kind::Hook, {}, hook, {}, state, talk}; }
Move Story(int state, int talk = 0) { return {Kind::Trigger, {}, {}, TutorialTrigger::Story, state, talk}; }
Move Report(int state, int talk = 0) { return {Kind::Trigger, {}, {}, TutorialTrigger::Report, state, talk}; }
Move TalkEnd(int state, int talk = 0) { return {Kind::Trigger, {}, {}, TutorialTrigger::Talk, state, talk}; }
Move Wait(double, int state, int talk = 0) { return {Kind::Delay, {}, {}, {}, state, talk}; }

struct StageCase {
  const char* name;
  TutorialStep after;  // the stage follows this server step
  std::vector<Move> moves;
};

class TutorialStagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TutorialManager::ResetForTests();
    UserData::set_data(Player::User{});
  }
  void TearDown() override { TutorialManager::ResetForTests(); }

  static int HeldState() {
    const auto* stage = dynamic_cast<const TableStage*>(TutorialManager::instance().heldStep());
    return stage ? stage->state() : -1;
  }

  void Drive(const StageCase& c) {
    TutorialManager& tutorial = TutorialManager::instance();
    tutorial.Initialize(static_cast<std::int32_t>(c.after));
    ASSERT_TRUE(TutorialManager::HasAnyStep());
    tutorial.StartTutorial();
    const TutorialStep first = tutorial.currentStep();
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      const Move& m = c.moves[i];
      SCOPED_TRACE("move " + std::to_string(i));
      switch (m.kind) {
        case Kind::Page: tutorial.OnInAnimationFinish(m.page); break;
        case Kind::Hook: tutorial.UpdateStep(m.hook); break;
        case Kind::Trigger: tutorial.UpdateStep(m.trigger); break;
        case Kind::Delay: harness.StepSeconds(Tutorial::StageActions::kFirstHomeDelaySeconds + 0.2); break;
      }
      if (m.stateAfter < 0) {
        EXPECT_NE(tutorial.currentStep(), first) << "the stage has ended";
        continue;
      }
      ASSERT_EQ(tutorial.currentStep(), first) << "the stage ended early";
      EXPECT_EQ(HeldState(), m.stateAfter);
      if (m.talkAfter != 0) {
        EXPECT_EQ(tutorial.talkStep(), m.talkAfter);
      }
    }
  }

  Engine::Testing::FrameHarness harness{0.1};
};

const char* const kHome = "mypage";

TEST_F(TutorialStagesTest, EachStageFollowsItsTable) {
  using H = TutorialHook;
  // The tests load no talk tables, so every talk ends as soon as it shows
  // (as a talk without rows does) and its stage moves on at once; the talk
  // shown last is still the one named.
  const StageCase cases[] = {
      {"prologue",
       TutorialStep::None,
       {Page(kHome, 0), Report(0), TalkEnd(0), Story(1), Story(1), TalkEnd(1), Report(-1)}},
      {"before lesson",
       TutorialStep::Prologue,
       {Page("lesson_list", 0),
        Story(0),
        Report(0),
        Page(kHome, 1),
        Page(kHome, 1),
        Story(1),
        TalkEnd(1),
        Wait(2.0, 3, 1),
        Page(kHome, 3),
        TalkEnd(3),
        Page("lesson_list", 5, 2),
        On(H::LessonDeckCardsShown, 5),
        Story(5),
        TalkEnd(5),
        On(H::LessonStageListShown, 7, 32),
        TalkEnd(7),
        Report(7),
        Story(8),
        Page("lesson_list", 11, 3),
        On(H::LessonStageListShown, 11),
        Page("lesson_list", 11),
        Story(11),
        Page("lesson_detail", 13, 4),
        TalkEnd(13),
        Story(13),
        Report(-1)}},
      {"lesson",
       TutorialStep::BeforeLesson,
       {Page(kHome, 0), Page("lesson", 1), On(H::LessonExpShown, 1), TalkEnd(1), On(H::LessonDeckCardsShown, 3, 5),
        On(H::LessonDeckCardsShown, 3), TalkEnd(3), On(H::LessonExpShown, 4), Page("lesson", 4),
        Page("lesson_result", 5), Report(5), On(H::LessonResultEnded, 6), Page("lesson_list", 6),
        On(H::LessonStageListShown, 8, 33), TalkEnd(8), Report(8), Story(-1)}},
      {"before work",
       TutorialStep::Lesson,
       {Story(0), Page(kHome, 2, 13), Page("work/detail/index", 2), Report(2), Page("work/list/index", 4, 14),
        Page("work/detail/index", 6, 15), Story(6), TalkEnd(6), Report(-1)}},
      {"work",
       TutorialStep::BeforeWork,
       {Page("work/game/index", 1), On(H::WorkAppealChoiceOpened, 1), TalkEnd(1), Report(1),
        On(H::WorkAppealChanceShown, 3, 16), TalkEnd(3), On(H::WorkAppealChoiceOpened, 5, 17), Page(kHome, 5), Story(5),
        Page("work/result/index", -1)}},
      {"memory",
       TutorialStep::Work,
       {Page(kHome, 4, 18), Page(kHome, 4), Story(4), Page("memory_member_list", 6, 20), TalkEnd(6), Report(6),
        Story(-1)}},
      {"member choice",
       TutorialStep::Memory,
       {Page(kHome, 2, 22), Page(kHome, 2), Page("tutorial_chara_selection", 3), On(H::CardFavouriteSet, 3), Report(3),
        TalkEnd(3), On(H::CharaChosen, -1)}},
      {"card",
       TutorialStep::CharaSelection,
       {Page(kHome, 0), On(H::CardListPicturesLoaded, 0), TalkEnd(0), Story(0), Report(-1)}},
      {"gacha",
       TutorialStep::Card,
       {Page(kHome, 2, 28), TalkEnd(2), Page("gacha_top", 4, 29), Report(4), Page("gacha_result", 4),
        Page("gacha_animation", 5), Page("gacha_result", -1)}},
      {"conclusion", TutorialStep::Gacha, {Story(0), Page(kHome, 6, 37), TalkEnd(6), Story(6), Report(-1)}},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Drive(c);
  }
}

TEST_F(TutorialStagesTest, OnlyPageWaitingStatesListenToPages) {
  // The states that wait for a page, per stage, as the stage tables list
  // them (the lesson's wait for its result's end is a page event).
  const struct {
    Tutorial::TableStage stage;
    std::vector<int> pageStates;
  } cases[] = {
      {Tutorial::TutorialStepPrologue{}, {}},           {Tutorial::TutorialStepBeforeLesson{}, {0, 3, 8, 11}},
      {Tutorial::TutorialStepLesson{}, {0, 4}},         {Tutorial::TutorialStepBeforeWork{}, {0, 2, 4}},
      {Tutorial::TutorialStepWork{}, {0, 5}},           {Tutorial::TutorialStepMemory{}, {0, 4}},
      {Tutorial::TutorialStepCharaSelection{}, {0, 2}}, {Tutorial::TutorialStepCard{}, {}},
      {Tutorial::TutorialStepGacha{}, {0, 2, 4, 5}},    {Tutorial::TutorialStepConclusion{}, {0}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Tutorial::TableStage stage = cases[i].stage;
    std::vector<int> seen;
    // Walk every state by moving on; the memory stage skips 2 and 3.
    for (int guard = 0; guard < 20; ++guard) {
      if (stage.NeedUpdateIfSceneChanged()) seen.push_back(stage.state());
      if (!stage.MoveNext()) break;
    }
    EXPECT_EQ(seen, cases[i].pageStates);
  }
}

// What each state waits for, in the order the states are entered: a page
// (P), a talk's end (T), a report (R), a story's end (S), the stage's delay
// (D) or a page event (H), as the stage tables list them.
TEST_F(TutorialStagesTest, EachStateWaitsForOneKindOfTrigger) {
  const struct {
    Tutorial::TableStage stage;
    std::string_view waits;
  } cases[] = {
      {Tutorial::TutorialStepPrologue{}, "SR"},
      // The second list opens on its stages, so its arrival says the talk
      // and the wait for the stage list (9) is passed.
      {Tutorial::TutorialStepBeforeLesson{}, "PDTPTHTSPTPTR"},
      {Tutorial::TutorialStepLesson{}, "PHTHPHHTS"},
      {Tutorial::TutorialStepBeforeWork{}, "PTPTPTR"},
      {Tutorial::TutorialStepWork{}, "PHTHTP"},
      {Tutorial::TutorialStepMemory{}, "PTPTS"},
      {Tutorial::TutorialStepCharaSelection{}, "PTPH"},
      {Tutorial::TutorialStepCard{}, "R"},
      {Tutorial::TutorialStepGacha{}, "PTPTPP"},
      {Tutorial::TutorialStepConclusion{}, "PTTTTTR"},
  };
  const std::pair<TutorialTrigger, char> triggers[] = {{TutorialTrigger::Talk, 'T'},
                                                       {TutorialTrigger::Report, 'R'},
                                                       {TutorialTrigger::Story, 'S'},
                                                       {TutorialTrigger::Delay, 'D'}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    Tutorial::TableStage stage = cases[i].stage;
    std::string seen;
    for (int guard = 0; guard < 20; ++guard) {
      std::string kinds;
      if (stage.NeedUpdateIfSceneChanged()) kinds += 'P';
      for (const auto& [trigger, letter] : triggers)
        if (stage.AwaitsTrigger(trigger)) kinds += letter;
      for (int hook = 0; hook <= static_cast<int>(TutorialHook::CharaChosen); ++hook)
        if (stage.AwaitsHook(static_cast<TutorialHook>(hook)) && kinds.find('H') == std::string::npos) kinds += 'H';
      EXPECT_EQ(kinds.size(), 1u) << "state " << stage.state() << " waits for " << kinds;
      seen += kinds;
      if (!stage.MoveNext()) break;
    }
    EXPECT_EQ(seen, cases[i].waits);
  }
}

TEST_F(TutorialStagesTest, AStateWithoutARowKeepsItsState) {
  Tutorial::TutorialStepCard card;
  EXPECT_FALSE(card.MoveNext()) << "the card stage ends on its first move";
  EXPECT_FALSE(card.MoveNext());
  EXPECT_EQ(card.state(), 1);
}

}  // namespace
}  // namespace Velmo::TutorialTests
