// The kinds of play besides the regular work: events without an appeal
// chance, special works, and the tutorial's single turn.
#include <algorithm>

#include "player/logic/rule_hooks.h"
#include "tests/pages/work/game/work_game_fixture.h"
#include "tests/player/fake_event_rules.h"

namespace Velmo::PagesTests {
namespace {

using App::WorkState;

// Runs plays under fake event rules, so a test decides what kind an event is by its id. The rules
// are installed through a static setter, so TearDown takes them out again before the base fixture
// is torn down.
class WorkKindsTest : public WorkGameTest {
 protected:
  void SetUp() override {
    WorkGameTest::SetUp();
    Logic::EventMasterRules::Set(events);
  }
  void TearDown() override {
    Logic::EventMasterRules::Set(nullptr);
    Logic::RuleHooks::Reset();
    WorkGameTest::TearDown();
  }
  // Registers the kind under the id in the shared fake, so it has to run before the play starts. A
  // second call with the same id replaces the kind: event 12 is first Pvr, then Dvr.
  Pages::Work::WorkStartParam EventParam(std::int32_t eventId, Logic::EventType kind) {
    events->kinds[eventId] = kind;
    Pages::Work::WorkStartParam param = Param();
    param.eventId = eventId;
    param.workId = 90;
    return param;
  }
  std::shared_ptr<PlayerTests::FakeEventRules> events = std::make_shared<PlayerTests::FakeEventRules>();
};

TEST_F(WorkKindsTest, EventsWithoutAnAppealChanceEndWithNoTurns) {
  for (Logic::EventType kind : {Logic::EventType::Pvr, Logic::EventType::Dvr}) {
    // The fixture gathers the ends of both rounds; uncleared, the second kind would find two
    // entries where one is expected.
    endsSent.clear();
    const auto param = EventParam(12, kind);
    StartPlay(param);
    ScriptedViews views;
    auto machine = Machine(views, param);
    machine->Create();
    PlayToEnd(views);
    ASSERT_TRUE(views.resultOpened);
    EXPECT_EQ(views.shown, (std::vector<std::string>{"Ready", "Finish"}));  // no part skill in event 12's work
    ASSERT_EQ(endsSent.size(), 1u);
    // The end request is still sent, but its turn list is empty.
    EXPECT_TRUE(endsSent[0].empty());
    EXPECT_TRUE(machine->data().appealCards.empty());
  }
}

TEST_F(WorkKindsTest, ASpecialWorkShowsItsSpecialCardsInsteadOfThePassiveSkill) {
  const auto param = EventParam(14, Logic::EventType::Prd);
  StartPlay(param);
  ScriptedViews views;
  auto machine = Machine(views, param);
  machine->Create();
  // Runs the callback held by the ready view, which shows the following view before it returns, so
  // the checks need no waiting.
  views.Next();  // ready
  EXPECT_EQ(views.shown.back(), "SpecialEffectCard");
  EXPECT_EQ(machine->Current(), WorkState::SpecialEffectCard);
}

TEST_F(WorkKindsTest, TheTutorialPlaysOneLastTurnAndSavesNothing) {
  WriteTable("tutorial/deck/work", "id,tutorialCardId,tutorialViewCardId\n1,1,101\n2,2,102\n3,3,103\n");
  SetTutorialStep(true);
  ScriptedViews views;
  // StartPlay is not called, since it would write a play and the null check at the end would fail.
  auto machine = Machine(views, Param());
  machine->Create();
  PlayToEnd(views);
  ASSERT_TRUE(views.resultOpened);
  EXPECT_EQ(std::count(views.shown.begin(), views.shown.end(), "PassiveSkill"), 0);
  ASSERT_EQ(endsSent.size(), 1u);
  ASSERT_EQ(endsSent[0].size(), 1u);
  ASSERT_EQ(machine->data().turnHistory.size(), 1u);
  // The single turn carries number 3, as the last of a regular work's three turns does, not 1.
  EXPECT_EQ(machine->data().turnHistory[0].turn, 3);
  ASSERT_EQ(views.running.size(), 1u);
  EXPECT_TRUE(views.running[0].lastTurn);
  // The first three sets are fixed: the tutorial's first card as Heart,
  // Star and Cool.
  ASSERT_EQ(views.offered.size(), 5u);
  const WorkConfig::AppealCardType fixed[] = {WorkConfig::AppealCardType::Heart, WorkConfig::AppealCardType::Star,
                                              WorkConfig::AppealCardType::Cool};
  // The views keep the sets of the last selection after the pick, so they can still be read here.
  // Card id 1 is the tutorialCardId of the table's first row, not its view card 101.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(views.offered[i].type, fixed[i]);
    EXPECT_EQ(views.offered[i].card.id, 1);
  }
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0), nullptr);  // nothing stored
  SetTutorialStep(false);
}

}  // namespace
}  // namespace Velmo::PagesTests
