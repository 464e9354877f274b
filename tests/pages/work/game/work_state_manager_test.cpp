// The work game's machine: the states each kind of play walks, the saved
// play at each save point, and a play cut off at every save point resuming
// with no turn played twice.
#include <array>

#include "app/settings/work_stage_info.h"
#include "tests/pages/work/game/work_game_fixture.h"

namespace Velmo::PagesTests {

using App::AppliSaveData;
using App::WorkState;
using Pages::Work::WorkStartParam;
using Pages::Work::WorkStateManager;

// Builds one player with six cards whose first values run 10, 20, up to 60, so a test can work out
// a score by hand. The base set-up runs first, because the tables and the save belong to the state
// it prepares.
void WorkGameTest::SetUp() {
  AppTests::SettingsTest::SetUp();
  WriteTable("card",
             "id,charaId,baseParam1,baseParam2,baseParam3\n"
             "101,1,10,1,1\n102,2,20,1,1\n103,3,30,1,1\n104,4,40,1,1\n105,5,50,1,1\n106,6,60,1,1\n");
  WriteTable("chara", "id\n1\n2\n3\n4\n5\n6\n");
  // The one passive skill asks for character 1 in part 1 and multiplies by 2.0. With the deck
  // below, that lifts card 101 from 10 to 20 and leaves the other five alone.
  WriteTable("work/skill/passive/1", "id,partId,charaId1,charaId2,charaId3,charaId4,value\n1,1,1,0,0,0,2.0\n");
  WriteTable("constant", "id,name,value\n11,A,5\n12,B,10\n13,C,15\n14,D,30\n17,E,1\n18,F,2\n");
  WriteTable("campaign/work/extend",
             "id,messageMasterId,experienceUser,experienceCard,experienceChara,quantity,noPairBonus,flushBonus,"
             "straightBonus,straightFlushBonus,workId,startAt,endAt\n"
             "4,0,1,1,1,1,1.5,1.5,1.5,1.5,1,2024-01-01 00:00:00,2099-12-31 23:59:59\n");
  Player::User user;
  for (int i = 1; i <= 6; ++i) {
    Player::Card card;
    card.id = 1000 + i;
    card.masterId = 100 + i;
    user.Card.push_back(card);
  }
  // The order of the ids is the order of the slots: card 1001, of character 1, comes first, which
  // the passive skill depends on.
  Player::WorkDeck deck;
  deck.deckNo = 1;
  deck.SetCardIdList({1001, 1002, 1003, 1004, 1005, 1006});
  user.Deck.Work = {deck};
  Player::UserData::set_data(user);
  // A fixed seed makes the offered cards the same in each run, so a failure can be repeated.
  Logic::WorkLogic::SeedRandom(3);
}

// The player's data is static and would outlive the fixture, so an empty player replaces it before
// the base class clears up.
void WorkGameTest::TearDown() {
  Player::UserData::set_data(Player::User());
  AppTests::SettingsTest::TearDown();
}

WorkStartParam WorkGameTest::Param() const {
  WorkStartParam param;
  param.deckNo = 1;
  param.workId = 1;
  param.usedAp = 1;
  param.level = 1;
  param.attribute = 1;
  param.boost = 1;
  return param;
}

// The end callback stands in for the server: it notes the turns and calls done at once, so no test
// has to wait for an answer. The notes go to the fixture and not to the machine, so endsSent
// counts the ends of a play across a cut and its resumption.
std::unique_ptr<WorkStateManager> WorkGameTest::Machine(ScriptedViews& views, const WorkStartParam& param) {
  return std::make_unique<WorkStateManager>(
      param, views,
      [this](const WorkStartParam&, const std::shared_ptr<App::WorkPlayData>& data, const std::function<void()>& done) {
        endsSent.push_back(Pages::Work::BuildEndTurns(*data));
        done();
      });
}

// Saves a cleared play with the stage's data, as a start does before the game opens. Call it
// before the machine's Create, and not after Relaunch, where it would overwrite the play to be
// resumed.
void WorkGameTest::StartPlay(const WorkStartParam& param) {
  auto data = std::make_shared<App::WorkPlayData>();
  data->Clear();
  Pages::Work::SetStageInfo(*data, param);
  AppliSaveData::SetWorkPlayData(param.eventId, data);
}

// Restarts the app's state and loads the save again, so what a test sees next comes from the file.
// Destroy the first machine before calling this, as the tests do with an inner block.
void WorkGameTest::Relaunch() {
  Restart();
  AppliSaveData::Load();
}

// Stops at the result or after the given number of steps, whichever comes first. It reports
// nothing when the steps run out, so the caller has to check resultOpened or the ends sent.
void WorkGameTest::PlayToEnd(ScriptedViews& views, int steps) {
  for (int i = 0; i < steps && !views.resultOpened; ++i) views.Next();
}

namespace {

// The saved play as the file holds it after a restart of the app.
std::shared_ptr<App::WorkPlayData> Stored() { return AppliSaveData::GetWorkPlayData(0); }

TEST_F(WorkGameTest, ANormalPlayWalksThreeTurnsAndEndsWithThem) {
  StartPlay(Param());
  ScriptedViews views;
  auto machine = Machine(views, Param());
  machine->Create();
  PlayToEnd(views);
  ASSERT_TRUE(views.resultOpened);
  EXPECT_EQ(machine->Current(), WorkState::Destroy);
  ASSERT_EQ(endsSent.size(), 1u);
  ASSERT_EQ(endsSent[0].size(), 3u);
  for (const auto& turn : endsSent[0]) EXPECT_EQ(turn.skill.size(), 3u);
  const App::WorkPlayData& data = machine->data();
  // The count names the next turn to play, so after three turns it stands at 4 while the history
  // holds 3 entries.
  EXPECT_EQ(data.turnCount, 4);
  ASSERT_EQ(data.turnHistory.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(data.turnHistory[i].turn, i + 1);
  // Member 1 stands in part 1: the passive skill shows, its score counted.
  EXPECT_EQ(views.shown[1], "PassiveSkill");
  // 20 + 20 + 30 + 40 + 50 + 60 gives 220; without the skill it would be 210.
  EXPECT_FLOAT_EQ(data.passiveSkillScore, 10 * 2.0f + 20 + 30 + 40 + 50 + 60);
  float picked = 0;
  for (const auto& turn : data.turnHistory)
    for (const auto& set : turn.selectedCards) picked += set.card.GetAttributeValue(Player::AttributeType::Berry);
  // The total is the team's passive score plus the value of each card picked in the three turns,
  // with nothing counted twice.
  EXPECT_FLOAT_EQ(data.totalScore, data.passiveSkillScore + picked);
  ASSERT_EQ(views.running.size(), 3u);
  EXPECT_FALSE(views.running[1].lastTurn);
  EXPECT_TRUE(views.running[2].lastTurn);
}

TEST_F(WorkGameTest, ASkippedWorkOnlyFinishes) {
  WorkStartParam param = Param();
  // Set before StartPlay, so that the saved play and the machine are given the same parameter.
  param.skip = true;
  StartPlay(param);
  ScriptedViews views;
  auto machine = Machine(views, param);
  machine->Create();
  PlayToEnd(views);
  EXPECT_TRUE(views.resultOpened);
  EXPECT_EQ(views.shown, (std::vector<std::string>{"Finish"}));
  EXPECT_TRUE(endsSent.empty());
}

TEST_F(WorkGameTest, ATeamWithoutATopLineEndsAtOnceWithNoTurns) {
  // Twelve zero ids leave each slot empty. Unlike a skipped work, this play still sends its end,
  // with an empty list of turns.
  Player::UserData::data().Deck.Work[0].SetCardIdList(std::vector<std::int32_t>(12, 0));
  StartPlay(Param());
  ScriptedViews views;
  auto machine = Machine(views, Param());
  machine->Create();
  PlayToEnd(views);
  EXPECT_TRUE(views.resultOpened);
  ASSERT_EQ(endsSent.size(), 1u);
  EXPECT_TRUE(endsSent[0].empty());
}

TEST_F(WorkGameTest, EachSavePointIsWrittenWithItsState) {
  StartPlay(Param());
  ScriptedViews views;
  auto machine = Machine(views, Param());
  machine->Create();
  // Reads the stored JSON and not the play in memory, so a state that was changed but not written
  // fails the test. A missing play gives -1, which equals none of the states expected below.
  const auto storedState = [] {
    const boost::json::object stored = StoredJson();
    const auto* play = stored.if_contains("workPlayData");
    return play && play->is_object() ? static_cast<int>(play->as_object().at("state").to_number<int>()) : -1;
  };
  EXPECT_EQ(storedState(), static_cast<int>(WorkState::Ready));
  views.Next();  // ready
  views.Next();  // passive skill
  EXPECT_EQ(storedState(), static_cast<int>(WorkState::AppealChance));
  views.Next();  // appeal chance
  EXPECT_EQ(storedState(), static_cast<int>(WorkState::SelectAppealMember));
  views.Next();  // the pick
  EXPECT_EQ(storedState(), static_cast<int>(WorkState::Running));
}

// Cuts the play off after `moves` moves (an app killed while the view then
// shown is up), starts the app again over the same folders and plays the
// saved play to its end.
struct Cut {
  int moves;
  // The state the new machine stands in right after Create, which can differ from the saved one: a
  // cut after 4 moves leaves Running in the file, yet the play resumes in SelectAppealMember.
  WorkState resumedAt;
};

class WorkGameResumeTest : public WorkGameTest, public ::testing::WithParamInterface<Cut> {};

TEST_P(WorkGameResumeTest, APlayCutOffResumesWithoutATurnTwice) {
  StartPlay(Param());
  {
    // The inner block destroys the machine and its views before the restart, so nothing of the
    // first run can reach the second.
    ScriptedViews views;
    auto machine = Machine(views, Param());
    machine->Create();
    for (int i = 0; i < GetParam().moves; ++i) views.Next();
  }
  Relaunch();
  ASSERT_TRUE(Stored());
  ScriptedViews views;
  auto machine = Machine(views, Param());
  machine->Create();
  EXPECT_EQ(machine->Current(), GetParam().resumedAt);
  PlayToEnd(views);
  ASSERT_TRUE(views.resultOpened);
  // One end for both runs together: the cut run must not have sent any, and the resumed run sends
  // a single one.
  ASSERT_EQ(endsSent.size(), 1u);
  EXPECT_EQ(endsSent[0].size(), 3u);
  std::vector<int> turns;
  for (const auto& history : machine->data().turnHistory) turns.push_back(history.turn);
  // A turn played again would show as a repeated number, such as 1, 1, 2, and a lost one as a gap.
  EXPECT_EQ(turns, (std::vector<int>{1, 2, 3}));
}

// Moves: ready, passive skill, appeal chance, then per turn the pick, the
// running view and (with a combo) the combo view.
INSTANTIATE_TEST_SUITE_P(SavePoints, WorkGameResumeTest,
                         ::testing::Values(Cut{0, WorkState::Ready},                 // in the ready view
                                           Cut{1, WorkState::Ready},                 // in the passive view
                                           Cut{2, WorkState::SelectAppealMember},    // appeal chance
                                           Cut{3, WorkState::SelectAppealMember},    // first selection
                                           Cut{4, WorkState::SelectAppealMember},    // first running view
                                           Cut{6, WorkState::SelectAppealMember}));  // second turn

TEST_F(WorkGameTest, AComboTurnCutOffInItsViewsIsNotPlayedAgain) {
  StartPlay(Param());
  {
    ScriptedViews views;
    auto machine = Machine(views, Param());
    machine->Create();
    views.Next();  // ready
    views.Next();  // passive skill
    views.Next();  // appeal chance
    // Pick three sets of one type when there are, else of one card.
    std::vector<int> positions;
    // Takes each offered set in turn and gathers all positions of its type, until a type has at
    // least three. With types A, B, A, C, A the first pass gives 0, 2 and 4.
    for (int i = 0; i < 5 && positions.size() < 3; ++i) {
      positions.clear();
      for (int j = 0; j < 5; ++j) {
        if (views.offered[j].type == views.offered[i].type) positions.push_back(j);
      }
    }
    if (positions.size() < 3) GTEST_SKIP() << "no three of a type in this seed";
    // Three sets of one type make a combo, which adds the view this test cuts off in. Extra
    // positions beyond the third are ignored.
    views.Next(std::array<int, 3>{positions[0], positions[1], positions[2]});
    EXPECT_NE(machine->data().combo, WorkConfig::AppealChanceType::Normal);
    views.Next();  // running: the combo view shows
    EXPECT_EQ(views.shown.back(), "ActiveSkill");
  }
  Relaunch();
  // The saved count is already 2 although the combo view of turn 1 was still up, which is why the
  // resumed play opens the second selection.
  EXPECT_EQ(Stored()->turnCount, 2);
  ScriptedViews views;
  auto machine = Machine(views, Param());
  machine->Create();
  EXPECT_EQ(views.shown.back(), "Select2");
  PlayToEnd(views);
  ASSERT_EQ(endsSent.size(), 1u);
  // The first turn, played before the cut, is part of the end along with the two played after it.
  EXPECT_EQ(endsSent[0].size(), 3u);
}

TEST_F(WorkGameTest, APlayWrittenInFinishSendsTheEndAgain) {
  StartPlay(Param());
  {
    ScriptedViews views;
    auto machine = Machine(views, Param());
    machine->Create();
    // The limit of 40 moves keeps a machine that never reaches its finish view from hanging the
    // test; the assertion after the loop tells the two cases apart.
    for (int i = 0; i < 40 && views.shown.back() != "Finish"; ++i) views.Next();
    ASSERT_EQ(views.shown.back(), "Finish");
  }
  Relaunch();
  ScriptedViews views;
  auto machine = Machine(views, Param());
  machine->Create();
  EXPECT_EQ(machine->Current(), WorkState::Finish);
  PlayToEnd(views);
  // Both runs write to the same list, so one entry means that reaching the finish view alone sent
  // nothing and the resumed run sent the end.
  ASSERT_EQ(endsSent.size(), 1u);
  EXPECT_EQ(endsSent[0].size(), 3u);
}

}  // namespace
}  // namespace Velmo::PagesTests
