// Missions of an event's own tables, daily missions, beginner missions built
// with an event, and the groups of the mission list built over tables
// indexed once. The plain and the event tables hold missions of the same ids
// with different rows, so a record that reads the wrong table or the wrong
// progress list shows it.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "player/event/master_data_event_rules.h"
#include "player/logic/challenge_list.h"
#include "player/logic/challenge_rules.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Logic {
namespace {

using EnumList::ChallengeType;
using Testing::PointsTest;

// Builds missions from plain tables and from one event's tables that reuse the same mission ids,
// then checks which rows and which progress list each record took. SetUp loads the master tables,
// installs the event rules and then fills the player's progress; the tests construct a Challenge
// directly or let BuildChallengeGroup produce the records from a ChallengeTables index. Both sides
// share ids but differ in targets, texts and claimed steps, so an expected number identifies its
// source: mission 1 at step 2 is detail 62 in the event, 12 in the plain common tables and 22 in
// the daily ones.
constexpr int kEvent = 3;

// Rows added here must keep the plain and the event values apart, or a record that mixes up the
// two sources would still pass.
class EventChallenges : public PointsTest {
 protected:
  void SetUp() override {
    const std::vector<std::string> missionColumns{"id", "challengeContentType", "condition"};
    master.Table("challenge/common", missionColumns, {{1, "LessonClear", "plain"}, {2, "GachaDraw", "9"}});
    // A detail row points to its mission through the second column, whose name changes with the
    // kind of mission. Detail ids use separate ranges per table, so a wrong detailId in a failure
    // tells which table was read.
    master.Table("challenge/common/detail", {"id", "challengeCommonId", "value", "step", "rewardGroupId"},
                 {{11, 1, 5, 1, 201}, {12, 1, 10, 2, 202}, {13, 2, 1, 1, 203}});
    master.Table("challenge/daily", missionColumns, {{1, "LessonClear", "3"}, {2, "GachaDraw", "9"}});
    master.Table("challenge/daily/detail", {"id", "challengeDailyId", "value", "step", "rewardGroupId"},
                 {{21, 1, 3, 1, 301}, {22, 1, 6, 2, 302}, {23, 2, 1, 1, 303}});
    master.Table("challenge/beginner", missionColumns, {{1, "MemberLevel", "7"}});
    master.Table("challenge/beginner/detail", {"id", "challengeBeginnerId", "value", "step", "rewardGroupId"},
                 {{31, 1, 3, 1, 401}, {32, 1, 6, 2, 402}});
    master.Table("challenge/content", {"id", "type", "description", "howto", "transition", "categoryColor"},
                 {{1, "LessonClear", "plain_lesson", "play", "lesson_list", "Red"},
                  {2, "MemberLevel", "plain_member", "", "", "Green"},
                  {3, "GachaDraw", "plain_gacha", "", "", "Red"}});
    // The module name m3 is part of the name of each event table below, so the two must stay in
    // step.
    master.Table("event/manager", {"id", "type", "moduleName"}, {{kEvent, "pvr", "m3"}});
    master.Table("event/m3/challenge/common", missionColumns, {{1, "EventPoint", "3000"}, {2, "MemberLevel", "8"}});
    master.Table("event/m3/challenge/common/detail", {"id", "challengeCommonId", "value", "step", "rewardGroupId"},
                 {{61, 1, 1000, 1, 601}, {62, 1, 3000, 2, 602}, {63, 2, 4, 1, 603}});
    master.Table("event/m3/challenge/daily", missionColumns, {{1, "EventWork", "2"}});
    master.Table("event/m3/challenge/daily/detail", {"id", "challengeDailyId", "value", "step", "rewardGroupId"},
                 {{71, 1, 2, 1, 701}, {72, 1, 5, 2, 702}});
    master.Table("event/m3/challenge/content", {"id", "type", "description", "transition", "categoryColor"},
                 {{1, "EventPoint", "event_point", "event/top/index&3", "Orange"},
                  {2, "MemberLevel", "event_member", "", "Pink"},
                  {3, "EventWork", "event_work", "", "Purple"}});
    // The key event_point exists only in the event's messages, while the token that marks the
    // value placeholder is defined in the plain message table. The event's Description() depends
    // on both.
    master.Table("event/m3/message", {"id", "messageId", "message", "messageKo"},
                 {{1, "event_point", "Earn [:value:] points", ""}});
    master.Table("message", {"id", "messageId", "message", "messageKo"}, {{776, "replace_value", "[:value:]", ""}});
    master.Load();
    EventMasterRules::Set(std::make_shared<MasterDataEventRules>());

    // The plain records and the event's records of the same mission ids
    // differ in every progress field.
    user().Challenge.Achieve.Common = {{1, 1, 0, 0, 0}};
    // The fields are record id, mission id, reached step, claimed step and value, followed by a
    // date in daily records.
    user().Challenge.Achieve.Daily = {{2, 1, 2, 1, 4, "2024-05-10 10:00:00"}};
    user().Challenge.Achieve.Beginner = {{3, 1, 1, 1, 3}};
    Event event;
    event.Pvr.eventId = kEvent;
    event.Pvr.User.Challenge.Achieve.Common = {{4, 1, 1, 1, 2500}};
    event.Pvr.User.Challenge.Achieve.Daily = {{5, 1, 0, 0, 7, "2024-05-10 10:00:00"}};
    Player::UserData::set_Event(event);
  }
  // The rules are installed through a static setter, so without this they would stay in place for
  // tests that run later in the same process.
  void TearDown() override { EventMasterRules::Set(nullptr); }
};

// Progress 2500 is under the step's target of 3000, so it is kept as it is and the reward stays
// closed. The claimed step 1 is below 2, so only the value stands in the way.
TEST_F(EventChallenges, AnEventsCommonMissionReadsItsTablesAndTheEventsProgress) {
  const Challenge mission(kEvent, ChallengeType::Common, 1, 2, 2500);
  EXPECT_TRUE(mission.IsValid());
  EXPECT_EQ(mission.eventId, kEvent);
  EXPECT_EQ(mission.detailId, 62);
  EXPECT_EQ(mission.maxValue, 3000);
  EXPECT_EQ(mission.rewardGroupId, 602);
  EXPECT_EQ(mission.condition, "3000");
  EXPECT_EQ(mission.contentType, "EventPoint");
  EXPECT_EQ(mission.description, "event_point");
  EXPECT_EQ(mission.categoryColor, "#FFB33EFF");
  EXPECT_EQ(mission.receivedStep, 1) << "the event module's record, not the plain one";
  EXPECT_EQ(mission.value, 2500);
  EXPECT_FALSE(mission.CanReceiveReward());
  // The description field holds a message key; Description() resolves it and fills in the target
  // 3000, not the progress 2500.
  EXPECT_EQ(mission.Description(), "Earn 3000 points") << "the event's message table";
  std::optional<ChallengeTransition> link = mission.CreateTransitionAction();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->path, "event/top/index");

  // The same mission id, step and progress without an event id must land on the plain rows and the
  // plain record, whose claimed step is 0.
  const Challenge plain(ChallengeType::Common, 1, 2, 2500);
  EXPECT_EQ(plain.detailId, 12);
  EXPECT_EQ(plain.condition, "plain");
  EXPECT_EQ(plain.receivedStep, 0);
  EXPECT_EQ(plain.description, "plain_lesson");
}

TEST_F(EventChallenges, DailyMissionsReadTheDailyTablesAndProgress) {
  const Challenge daily(ChallengeType::Daily, 1, 2, 4);
  EXPECT_TRUE(daily.IsValid());
  EXPECT_EQ(daily.type, ChallengeType::Daily);
  EXPECT_EQ(daily.detailId, 22) << "the daily steps, not the common ones of the same id";
  EXPECT_EQ(daily.maxValue, 6);
  EXPECT_EQ(daily.rewardGroupId, 302);
  EXPECT_EQ(daily.condition, "3");
  EXPECT_EQ(daily.receivedStep, 1) << "the daily record";
  EXPECT_EQ(daily.value, 4);
  EXPECT_EQ(daily.howTo, "play");
  // Mission 2 has a daily detail row but no daily progress record, so its claimed step falls back
  // to 0.
  EXPECT_EQ(Challenge(ChallengeType::Daily, 2, 1, 5).detailId, 23);
  EXPECT_EQ(Challenge(ChallengeType::Daily, 2, 1, 5).receivedStep, 0);

  const Challenge eventDaily(kEvent, ChallengeType::Daily, 1, 1, 7);
  EXPECT_TRUE(eventDaily.IsValid());
  EXPECT_EQ(eventDaily.detailId, 71);
  EXPECT_EQ(eventDaily.maxValue, 2);
  // Progress 7 is capped at the step's target of 2.
  EXPECT_EQ(eventDaily.value, 2);
  EXPECT_EQ(eventDaily.receivedStep, 0) << "the event's daily record";
  EXPECT_EQ(eventDaily.description, "event_work");
  EXPECT_EQ(eventDaily.categoryColor, "#B89BECFF");
  // The capped value meets the target and the event's record has no step claimed. The plain daily
  // record has step 1 claimed and would turn this false.
  EXPECT_TRUE(eventDaily.CanReceiveReward());
}

// The event defines no beginner tables, so steps, condition and progress stay with the plain ones.
// The type MemberLevel has a content row on both sides, which makes the description and colour
// show where the content was read.
TEST_F(EventChallenges, ABeginnerMissionWithAnEventTakesOnlyItsContentFromTheEvent) {
  const Challenge withEvent(kEvent, ChallengeType::Beginner, 1, 2, 6);
  EXPECT_TRUE(withEvent.IsValid());
  EXPECT_EQ(withEvent.eventId, kEvent);
  EXPECT_EQ(withEvent.detailId, 32) << "the plain beginner steps";
  EXPECT_EQ(withEvent.maxValue, 6);
  EXPECT_EQ(withEvent.condition, "7") << "the plain beginner row";
  EXPECT_EQ(withEvent.receivedStep, 1) << "the player's beginner record";
  EXPECT_EQ(withEvent.description, "event_member") << "the event's content row";
  EXPECT_EQ(withEvent.categoryColor, "#FF85BBFF");
  EXPECT_FALSE(withEvent.howTo.has_value()) << "the event's content table has no how-to column";

  const Challenge plain(ChallengeType::Beginner, 1, 2, 6);
  EXPECT_EQ(plain.detailId, 32);
  EXPECT_EQ(plain.description, "plain_member");
  EXPECT_EQ(plain.categoryColor, "#C1E04CFF");
}

// Event 9 has no row in event/manager, so the record keeps its defaults: target 0, no texts and
// the fallback colour.
TEST_F(EventChallenges, AnEventWithoutAKindHasNoMissions) {
  const Challenge none(9, ChallengeType::Common, 1, 1, 5);
  EXPECT_FALSE(none.IsValid());
  EXPECT_EQ(none.maxValue, 0);
  EXPECT_EQ(none.receivedStep, 0);
  EXPECT_FALSE(none.description.has_value());
  EXPECT_EQ(none.categoryColor, "#58607EFF");
}

// Reduces records to mission id and step in list order, so a comparison checks the sorting as well
// as the content.
std::vector<std::pair<int, int>> MissionSteps(const std::vector<Challenge>& rows) {
  std::vector<std::pair<int, int>> out;
  out.reserve(rows.size());
  for (const Challenge& row : rows) out.emplace_back(row.masterId, row.step);
  return out;
}

// Mission 1 has step 1 claimed and 2500 of 3000 towards step 2, so it appears once as received and
// once in progress. Mission 2 has no event record and starts at step 1.
TEST_F(EventChallenges, AGroupListsClaimedStepsThenTheNextStepOfEveryMission) {
  const ChallengeTables tables(kEvent, ChallengeType::Common);
  const ChallengeGroup group = BuildChallengeGroup(tables);
  EXPECT_TRUE(group.claimable.empty());
  using Steps = std::vector<std::pair<int, int>>;
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(MissionSteps(group.inProgress), (Steps{{1, 2}, {2, 1}}));
  EXPECT_EQ(MissionSteps(group.received), (Steps{{1, 1}}));
  // A received row shows its step's own target as the value.
  EXPECT_EQ(group.received[0].value, 1000);
  // The record's claimed step 1 is not below the row's own step 1, which is what marks it as
  // received.
  EXPECT_TRUE(group.received[0].IsReceivedReward());
  // Each row is the record the mission builds alone.
  const Challenge alone(kEvent, ChallengeType::Common, 1, 2, 2500);
  // The group works over indexed tables and the single constructor does its own lookup; comparing
  // field by field keeps the two paths in agreement.
  const Challenge& listed = group.inProgress[0];
  EXPECT_EQ(listed.detailId, alone.detailId);
  EXPECT_EQ(listed.value, alone.value);
  EXPECT_EQ(listed.receivedStep, alone.receivedStep);
  EXPECT_EQ(listed.description, alone.description);
  EXPECT_EQ(listed.eventId, kEvent);
}

TEST_F(EventChallenges, AStepTheServerCountsAsReachedIsClaimable) {
  // Mission 1: step 1 reached but its value not sent; mission 2: every step
  // claimed, so nothing more.
  user().Challenge.Achieve.Common = {{1, 1, 1, 0, 0}, {2, 2, 1, 1, 1}};
  // Event id 0 selects the plain tables. Mission 1 is listed only at its claimable step 1; its
  // step 2 does not show up in progress at the same time.
  const ChallengeGroup group = BuildChallengeGroup(ChallengeTables(0, ChallengeType::Common));
  ASSERT_EQ(group.claimable.size(), 1u);
  EXPECT_EQ(group.claimable[0].masterId, 1);
  EXPECT_EQ(group.claimable[0].value, 5) << "the target, as the server counts the step reached";
  EXPECT_TRUE(group.inProgress.empty());
  using Steps = std::vector<std::pair<int, int>>;
  // Mission 2 has a single step, so once that is claimed it has no next step to list.
  EXPECT_EQ(MissionSteps(group.received), (Steps{{2, 1}}));
}

TEST_F(EventChallenges, AHugeClaimedStepListsTheStepsThereAre) {
  // The claimed step is the largest 32-bit value, so adding one to it would overflow and counting
  // up to it would take billions of rounds. The list has to follow the detail rows instead:
  // mission 1 yields its two steps and no next one, and mission 2, without a record, starts at
  // step 1.
  user().Challenge.Achieve.Common = {{1, 1, 0, std::numeric_limits<std::int32_t>::max(), 0}};
  const ChallengeGroup group = BuildChallengeGroup(ChallengeTables(0, ChallengeType::Common));
  using Steps = std::vector<std::pair<int, int>>;
  EXPECT_EQ(MissionSteps(group.received), (Steps{{1, 1}, {1, 2}}));
  EXPECT_EQ(MissionSteps(group.inProgress), (Steps{{2, 1}}));
}

}  // namespace
}  // namespace Velmo::Logic
