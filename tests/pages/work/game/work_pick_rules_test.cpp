// A resolved pick: the combo's bonus from the constants, its campaign
// extension, the history and the offer, and the fixed starting parameter.
#include "pages/work/game/work_pick_rules.h"

#include "app/settings/work_stage_info.h"
#include "tests/pages/work/game/work_game_fixture.h"

namespace Velmo::PagesTests {
namespace {

using Pages::Work::CampaignExtendComboBonus;
using Chance = WorkConfig::AppealChanceType;
using Type = WorkConfig::AppealCardType;

// `owned` fixes the master id by an offset: 1001 gives 101. The type sits on the set, not the
// card, so one owned card can come up in several sets, told apart by `id`.
Logic::AppealCardSet SetOf(int owned, Type type, int id) {
  Logic::AppealCardSet set;
  set.id = id;
  set.type = type;
  set.card.id = owned;
  set.card.masterId = owned - 900;
  return set;
}

TEST_F(WorkGameTest, TheCampaignExtendsTheComboBonusByItsRate) {
  WriteTable("campaign/work/extend",
             "id,messageMasterId,experienceUser,experienceCard,experienceChara,quantity,noPairBonus,flushBonus,"
             "straightBonus,straightFlushBonus,workId,startAt,endAt\n"
             "4,0,1,1,1,1,1.5,1.0,2.0,1.5,1,2024-01-01 00:00:00,2099-12-31 23:59:59\n");
  const struct {
    int campaignId, bonus;
    Chance combo;
    // The part added on top of the bonus, not the new total. StraightFlush shows how halves round:
    // 3 * 1.5 = 4.5 becomes 5, less 3 leaves 2, where ties to even would leave 1.
    int extension;
  } cases[] = {{0, 5, Chance::Normal, 0},        {4, 5, Chance::Normal, 3},  // 7.5 rounds to 8
               {4, 5, Chance::Flush, 0},         {4, 5, Chance::Straight, 5},
               {4, 3, Chance::StraightFlush, 2}, {9, 5, Chance::Normal, 0}};  // no such campaign
  for (const auto& c : cases) {
    EXPECT_EQ(CampaignExtendComboBonus(c.campaignId, c.bonus, c.combo), c.extension)
        << c.campaignId << " " << c.bonus << " " << static_cast<int>(c.combo);
  }
}

TEST_F(WorkGameTest, APickSetsTheComboItsBonusAndLeavesTheRestOnOffer) {
  Pages::Work::WorkStartParam param = Param();
  param.campaignId = 4;
  App::WorkPlayData data;
  data.turnCount = 2;
  data.appealCardSet = {SetOf(1001, Type::Star, 1), SetOf(1002, Type::Star, 2), SetOf(1003, Type::Star, 3),
                        SetOf(1001, Type::Heart, 4), SetOf(1004, Type::Cool, 5)};
  // The second set on offer is picked first, so the checks on selectUserCardId1 and the history
  // show that pick order is kept, not offer order.
  Pages::Work::ResolvePick(data, param, data.appealCardSet[1], data.appealCardSet[0], data.appealCardSet[2]);
  EXPECT_EQ(data.combo, Chance::Flush);
  EXPECT_EQ(data.flushType, Type::Star);
  EXPECT_EQ(data.comboBonus, 15);
  EXPECT_EQ(data.userComboBonusExp, 15);
  // The flush rate of 1.0 from the table written in the test above would give 0 here; 8 on top of
  // 15 fits a rate of 1.5.
  EXPECT_EQ(data.campaignExtendUserComboBonusExp, 8);  // round(22.5) - 15
  EXPECT_EQ(data.charaComboBonusExp, 0);
  EXPECT_EQ(data.selectUserCardId1, 1002);
  ASSERT_EQ(data.turnHistory.size(), 1u);
  EXPECT_EQ(data.turnHistory[0].turn, 2);
  EXPECT_EQ(data.turnHistory[0].selectedCards[0].id, 2);
  // Sets leave the offer by set id, not by owned card: set 4 stays although its card 1001 was just
  // picked through set 1.
  ASSERT_EQ(data.appealCardSet.size(), 2u);
  EXPECT_EQ(data.appealCardSet[0].id, 4);
  EXPECT_FLOAT_EQ(data.totalScore, 10 + 20 + 30);

  // A Straight adds to the member experience; the type is no flush.
  data.appealCardSet = {SetOf(1001, Type::Star, 6), SetOf(1001, Type::Cool, 7), SetOf(1001, Type::Heart, 8)};
  // The same play data goes in without a clear: one card in three types makes a Straight,
  // flushType drops from Star to None, and the user experience still holds the 15 of the Flush.
  Pages::Work::ResolvePick(data, param, data.appealCardSet[0], data.appealCardSet[1], data.appealCardSet[2]);
  EXPECT_EQ(data.combo, Chance::Straight);
  EXPECT_EQ(data.flushType, Type::None);
  EXPECT_EQ(data.charaComboBonusExp, 10);
  EXPECT_EQ(data.campaignExtendCharaComboBonusExp, 5);
  EXPECT_EQ(data.userComboBonusExp, 15);
  EXPECT_TRUE(data.appealCardSet.empty());
}

TEST_F(WorkGameTest, AnEventPickKeepsNoExperience) {
  Pages::Work::WorkStartParam param = Param();
  param.eventId = 31;  // no such event: its combo bonus reads 0
  App::WorkPlayData data;
  // Starts at 40 so that the 0 below proves the event pick overwrites the value instead of leaving
  // it alone.
  data.userComboBonusExp = 40;
  const auto a = SetOf(1001, Type::Star, 1), b = SetOf(1002, Type::Cool, 2), c = SetOf(1003, Type::Heart, 3);
  Pages::Work::ResolvePick(data, param, a, b, c);
  EXPECT_EQ(data.combo, Chance::Normal);
  EXPECT_EQ(data.comboBonus, 0);
  EXPECT_EQ(data.userComboBonusExp, 0);
}

TEST(WorkStartParamTest, TheStageInfoAndTheDebugLine) {
  Pages::Work::WorkStartParam param;
  EXPECT_EQ(param.changeSceneMask, "work");
  param.workId = 3;
  param.level = 7;
  param.deckNo = 2;
  param.usedAp = 5;
  param.attribute = 2;
  param.boost = 6;
  param.eventId = 9;
  param.isEncore = true;
  App::WorkPlayData data;
  data.turnCount = 2;
  data.state = App::WorkState::Running;
  // Turn and state are set before this call and reach the printed line unchanged, so the stage can
  // be filled in again on a play already under way.
  Pages::Work::SetStageInfo(data, param);
  EXPECT_EQ(Pages::Work::PrintData(data),
            "ID=3/LV=7/DECK=2/AP=5/ATTR=2/BOOST=6/SKIP=False/TURN=2/STATE=Running/EVENT=9/ENCORE=True");
}

}  // namespace
}  // namespace Velmo::PagesTests
