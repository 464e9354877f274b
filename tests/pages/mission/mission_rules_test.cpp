// The mission pages' rules over small tables and a pinned clock: the tab
// the list opens on and the tabs it hides, the rows of the event tabs (a
// label and a group per playable event) and of the campaign tab (the first
// campaign in term only), the reset balloon's number and unit, the claim
// batches (each event's or campaign's own ids), and the beginner mission the
// player is on.
#include <gtest/gtest.h>

#include <memory>

#include "masterdata/message_define.h"
#include "pages/mission/beginner/challenge_beginner_scene.h"
#include "pages/mission/list/mission_claims.h"
#include "pages/mission/list/mission_list_rows.h"
#include "player/event/master_data_event_rules.h"
#include "player/store/user_data.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Pages::Mission {
namespace {

using EnumList::ChallengeType;
using Logic::Testing::PointsTest;

// The rows pin the order of the choice: a claimable campaign in term, then a reached event
// mission, common, daily and event daily. With nothing to claim, a campaign in term opens its own
// tab, a running event opens the event daily tab, and otherwise the daily tab opens.
TEST(MissionFirstTab, FollowsTheFirstRuleThatApplies) {
  // The state is filled by position, and six of its seven values are bools, so reordering the
  // fields of MissionState would still compile but change what each row means.
  struct Case {
    const char* what;
    MissionState state;
    TabType tab;
    bool eventTabs;
    bool campaignTab;
  };
  // campaignsInTerm, anyPlayableNonCampaignEvent, common, daily, eventCommon, eventDaily, campaign
  const Case cases[] = {
      {"nothing anywhere", {0, false, false, false, false, false, false}, TabType::Daily, false, false},
      {"nothing, an event running", {0, true, false, false, false, false, false}, TabType::EventDaily, true, false},
      {"nothing, a campaign in term", {1, false, false, false, false, false, false}, TabType::Campaign, false, true},
      {"a claimable campaign beats everything", {1, true, true, true, true, true, true}, TabType::Campaign, true, true},
      {"a campaign record, no campaign in term",
       {0, true, true, false, false, false, true},
       TabType::Common,
       true,
       false},
      {"event common before common", {0, true, true, true, true, false, false}, TabType::Event, true, false},
      {"common before daily", {0, true, true, true, false, true, false}, TabType::Common, true, false},
      {"daily before event daily", {0, true, false, true, false, true, false}, TabType::Daily, true, false},
      {"event daily last", {0, true, false, false, false, true, false}, TabType::EventDaily, true, false},
      {"no event: event records do not count",
       {0, false, false, false, true, true, false},
       TabType::Daily,
       false,
       false},
      {"no event: common", {2, false, true, true, false, false, false}, TabType::Common, false, true},
  };
  // In each row the event tabs show exactly when an event is playable, and the campaign tab
  // exactly when at least one campaign is in term, whichever tab is chosen. A flag for reached
  // event missions without a playable event therefore neither shows nor opens an event tab.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FirstTab first = ChooseFirstTab(c.state);
    EXPECT_EQ(first.tab, c.tab);
    EXPECT_EQ(first.showEventTabs, c.eventTabs);
    EXPECT_EQ(first.showCampaignTab, c.campaignTab);
  }
}

// The largest unit that fits is used and the rest is dropped: 30 hours give 1 day, 5 hours 20
// minutes give 5 hours, and 45 minutes 30 seconds give 45 minutes. Time already past gives 0
// minutes, not a negative number.
TEST(MissionBalloon, ShowsDaysThenHoursThenMinutes) {
  using Engine::TimeSpan;
  // The unit is the id of a message, not its text, so the cases hold in whatever language the
  // message is shown.
  struct Case {
    TimeSpan left;
    std::int64_t value;
    std::int32_t unit;
  };
  const Case cases[] = {
      {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(20), 5, MessageDefine::form_time_hour},
      {TimeSpan::FromMinutes(45) + TimeSpan::FromSeconds(30), 45, MessageDefine::common_minute},
      {TimeSpan::FromHours(30), 1, MessageDefine::dialog_age_authentication_day},
      {TimeSpan::FromHours(50), 2, MessageDefine::dialog_age_authentication_day},
      {TimeSpan::FromMinutes(20), 20, MessageDefine::common_minute},
      {TimeSpan::FromSeconds(-5), 0, MessageDefine::common_minute},
  };
  for (const Case& c : cases) {
    // The cases have no name, so a failure is traced by its seconds: the first case shows as
    // 19200.
    SCOPED_TRACE(c.left.TotalSeconds());
    const BalloonText text = BalloonTextOf(c.left);
    EXPECT_EQ(text.value, c.value);
    EXPECT_EQ(text.unitMessageId, c.unit);
  }
}

// Builds a row with just the values that decide its batch; the rest keep their defaults. Campaign
// 0 stands for no campaign, as event 0 stands for the plain missions.
ItemParam MissionRow(std::int32_t eventId, std::int32_t detailId, ChallengeType type, std::int32_t campaignId = 0) {
  ItemParam row;
  Logic::Challenge challenge;
  challenge.eventId = eventId;
  challenge.detailId = detailId;
  challenge.type = type;
  row.challenge = challenge;
  row.campaignId = campaignId;
  return row;
}

// Each request carries its own event's ids only, in the order the events
// first appear; a campaign claim leaves out rows of no campaign.
TEST(MissionClaims, BatchesHoldTheIdsOfTheirOwnEventOrCampaign) {
  // A row with a title and no challenge. It comes first in the list, so a batch made from it would
  // push event 101 out of first place.
  ItemParam label;
  label.title = "Event A";
  // The owners alternate 101, 0, 101, 0, so grouping only neighbouring rows would give four
  // batches instead of two.
  const std::vector<ItemParam> rows = {
      label, MissionRow(101, 7, ChallengeType::Common), MissionRow(0, 1, ChallengeType::Common),
      MissionRow(101, 8, ChallengeType::Common), MissionRow(0, 2, ChallengeType::Common)};
  const std::vector<ClaimBatch> events = ClaimBatches(rows, false);
  // The size is asserted because the lines below index the batches; going on with fewer would read
  // past the end.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].ownerId, 101);
  EXPECT_EQ(events[0].detailIds, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(events[1].ownerId, 0);
  EXPECT_EQ(events[1].detailIds, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(events[1].type, ChallengeType::Common);

  // All three rows have event 0, so the owner must come from the campaign id. Row 5 has none and
  // sits between 31 and 32, which still have to end up in one batch.
  const std::vector<ItemParam> campaignRows = {MissionRow(0, 31, ChallengeType::Common, 7),
                                               MissionRow(0, 5, ChallengeType::Common, 0),
                                               MissionRow(0, 32, ChallengeType::Common, 7)};
  const std::vector<ClaimBatch> campaigns = ClaimBatches(campaignRows, true);
  ASSERT_EQ(campaigns.size(), 1u);
  EXPECT_EQ(campaigns[0].ownerId, 7);
  EXPECT_EQ(campaigns[0].detailIds, (std::vector<std::int32_t>{31, 32}));
  EXPECT_TRUE(ClaimBatches({MissionRow(0, 5, ChallengeType::Common)}, true).empty());
}

// These ids tie the fixture together: they are the rows of the event table, the event ids of the
// player's records, and the number before the colon in the expected shapes.
constexpr int kPvr = 3;
constexpr int kMcp = 4;

// Master tables and player records for two playable events and two campaigns in term. The
// remaining times are measured from the pinned clock: an end at 18:00 on 11 May is 30 hours away,
// which puts the clock at 12:00 on 10 May 2024.
class MissionTabs : public PointsTest {
 protected:
  void SetUp() override {
    const std::vector<std::string> missions{"id", "challengeContentType", "condition"};
    const std::vector<std::string> details{"id", "challengeCommonId", "value", "step", "rewardGroupId"};
    const std::vector<std::string> dailyDetails{"id", "challengeDailyId", "value", "step", "rewardGroupId"};
    master.Table("challenge/content", {"id", "type", "description"}, {{1, "LessonClear", "plain"}});
    master.Table("challenge/common", missions, {{1, "LessonClear", ""}});
    master.Table("challenge/common/detail", details, {{1, 1, 5, 1, 0}});
    // The point event ends in 30 hours, the Mcp event in 50.
    master.Table("event/manager", {"id", "type", "moduleName", "title", "startAt", "endAt"},
                 {{kPvr, "pvr", "m3", "event_title", "2024-05-01 00:00:00", "2024-05-11 18:00:00"},
                  {kMcp, "mcp", "m4", "event_title", "2024-05-01 00:00:00", "2024-05-12 14:00:00"},
                  {9, "pvr", "m9", "event_title", "2024-04-01 00:00:00", "2024-04-30 23:59:59"}});
    // Both modules get the same mission and detail ids, so only the event id tells their rows
    // apart. Mission 1 has two steps, detail 11 at value 1 and detail 12 at value 5; mission 2 has
    // the single detail 13 at value 3.
    for (const char* module : {"m3", "m4"}) {
      const std::string folder = std::string("event/") + module + "/";
      master.Table(folder + "challenge/common", missions, {{1, "LessonClear", ""}, {2, "WorkClear", ""}});
      master.Table(folder + "challenge/common/detail", details, {{11, 1, 1, 1, 0}, {12, 1, 5, 2, 0}, {13, 2, 3, 1, 0}});
      master.Table(folder + "challenge/content", {"id", "type", "description"}, {{1, "LessonClear", "ev"}});
      master.Table(folder + "message", {"id", "messageId", "message", "messageKo"},
                   {{1, "event_title", std::string("Event ") + module, ""}});
    }
    // Only m3 gets daily missions, which is why the event daily tab shows the label of m4 with
    // nothing under it.
    master.Table("event/m3/challenge/daily", missions, {{1, "LessonClear", ""}});
    master.Table("event/m3/challenge/daily/detail", dailyDetails, {{21, 1, 1, 1, 0}});
    master.Table("campaign/challenge", {"id", "type", "startAt", "endAt"},
                 {{6, "x", "2024-04-01 00:00:00", "2024-04-30 23:59:59"},
                  {7, "x", "2024-05-01 00:00:00", "2024-05-31 23:59:59"},
                  {8, "x", "", ""}});
    // Detail ids are ten times the campaign, 60, 70 and 80, so an id in a result tells which
    // campaign it came from.
    for (int campaign : {6, 7, 8}) {
      const std::string n = std::to_string(campaign);
      master.Table("campaign/challenge/common/type/" + n, missions, {{1, "LessonClear", ""}});
      master.Table("campaign/challenge/common/detail/" + n, details, {{campaign * 10, 1, 2, 1, 0}});
    }
    master.Load();
    Logic::EventMasterRules::Set(std::make_shared<Logic::MasterDataEventRules>());
    // The point event's lesson mission has its first step reached; the Mcp
    // event's records are those of its own kind.
    Logic::Event event;
    // The record's values are id, mission, current step, received step and value. Here step 1 is
    // reached and not received, so detail 11 can be claimed; the Mcp record has step 2 both
    // reached and received, so details 11 and 12 are received.
    event.Pvr.eventId = kPvr;
    event.Pvr.User.Challenge.Achieve.Common = {{1, 1, 1, 0, 1}};
    event.Mcp.eventId = kMcp;
    event.Mcp.User.Challenge.Achieve.Common = {{2, 1, 2, 2, 9}};
    Player::UserData::set_Event(event);
  }
  // The rules are set through a static call and would outlive the test, so they are taken out
  // again.
  void TearDown() override { Logic::EventMasterRules::Set(nullptr); }
};

// Turns rows into short strings, so that one comparison checks order, owner, detail and state:
// "3:11 claim" is detail 11 of event 3, ready to claim.
std::vector<std::string> Shape(const std::vector<ItemParam>& rows) {
  std::vector<std::string> out;
  for (const ItemParam& row : rows) {
    if (row.IsLabel()) {
      out.push_back(row.title);
      continue;
    }
    // Only a row that is no label gets here, so the challenge can be dereferenced.
    const Logic::Challenge& c = *row.challenge;
    out.push_back(std::to_string(c.eventId) + ":" + std::to_string(c.detailId) +
                  (c.CanReceiveReward()   ? " claim"
                   : c.IsReceivedReward() ? " received"
                                          : " open"));
  }
  return out;
}

TEST_F(MissionTabs, TheEventTabHasALabelAndAGroupPerPlayableEvent) {
  // Detail 12 of event 3 is absent because step 1 of its mission is still unclaimed. In event 4
  // the open row comes before the received ones, although its detail id is higher.
  const TabRows rows = BuildTabRows(TabType::Event);
  EXPECT_EQ(Shape(rows.rows), (std::vector<std::string>{"Event m3", "3:11 claim", "3:13 open", "Event m4", "4:13 open",
                                                        "4:11 received", "4:12 received"}));
  ASSERT_TRUE(rows.rows.front().endAt);
  EXPECT_EQ(*rows.rows.front().endAt, "2024-05-11 18:00:00");
  EXPECT_TRUE(rows.anyClaimable);
  EXPECT_FALSE(rows.balloon) << "only the daily tabs set the balloon";

  // Two campaigns are in term but none has a reached step, so they do not win the first tab; the
  // claimable detail 11 does.
  const MissionState state = ReadMissionState();
  EXPECT_TRUE(state.anyPlayableNonCampaignEvent);
  EXPECT_TRUE(state.eventCommon);
  EXPECT_FALSE(state.eventDaily);
  EXPECT_EQ(state.campaignsInTerm, 2);
  EXPECT_EQ(ChooseFirstTab(state).tab, TabType::Event);
}

TEST_F(MissionTabs, TheEventDailyTabShowsTheMcpEventsLabelAloneAndTheLastDayInTheBalloon) {
  // The 30 hours of the point event give 1 day, while the 50 of the Mcp event would give 2, so the
  // value shows which end the balloon counts to.
  const TabRows rows = BuildTabRows(TabType::EventDaily);
  EXPECT_EQ(Shape(rows.rows), (std::vector<std::string>{"Event m3", "3:21 open", "Event m4"}));
  ASSERT_TRUE(rows.balloon) << "the point event ends in 30 hours";
  EXPECT_EQ(BalloonTextOf(*rows.balloon).value, 1);
  EXPECT_EQ(BalloonTextOf(*rows.balloon).unitMessageId, MessageDefine::dialog_age_authentication_day);
  EXPECT_FALSE(rows.anyClaimable);
}

TEST_F(MissionTabs, TheCampaignTabListsTheFirstCampaignInTermOnly) {
  // The inner braces are the mission record, with step 1 reached and unclaimed, and the 7 after
  // them is the campaign. Campaign 6 is over and 8 comes after 7, so detail 70 is the only row.
  user().Campaign.Challenge.Common = {{{1, 1, 1, 0, 2}, 7}};
  const TabRows rows = BuildTabRows(TabType::Campaign);
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0].campaignId, 7);
  EXPECT_EQ(rows.rows[0].challenge->detailId, 70);
  EXPECT_TRUE(rows.rows[0].challenge->CanReceiveReward());
  const std::vector<ClaimBatch> batches = ClaimBatches(rows.rows, true);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].ownerId, 7);
  EXPECT_EQ(batches[0].detailIds, (std::vector<std::int32_t>{70}));
  // The fixture's event step is claimable here too, so this checks the campaign's precedence on
  // real state.
  EXPECT_EQ(ChooseFirstTab(ReadMissionState()).tab, TabType::Campaign) << "a claimable campaign comes first";
}

TEST_F(MissionTabs, TheCommonTabHasNoLabelAndClaimableRowsFirst) {
  // The stored value 2 is below the 5 that detail 1 needs, yet the current step is 1. The step
  // decides that the row can be claimed, and the shown value is raised to 5 to match.
  user().Challenge.Achieve.Common = {{1, 1, 1, 0, 2}};
  const TabRows rows = BuildTabRows(TabType::Common);
  EXPECT_EQ(Shape(rows.rows), (std::vector<std::string>{"0:1 claim"})) << "the server counted the step reached";
  EXPECT_EQ(rows.rows[0].challenge->value, 5) << "shown with full progress";
}

// The answer is the highest received mission plus one, not the first gap: with 1 and 5 received it
// is 6, one past the five missions of the table, and 2 to 4 are not offered again.
TEST_F(PointsTest, TheBeginnerMissionIsTheOneAfterTheLastReceived) {
  master.Table(
      "challenge/beginner", {"id", "challengeContentType", "condition"},
      {{1, "Login", ""}, {2, "LessonClear", ""}, {3, "WorkClear", ""}, {4, "GachaDraw", ""}, {5, "CardEnhance", ""}});
  master.Load();
  struct Case {
    const char* what;
    std::vector<Player::UserChallengeBeginner> records;
    std::int32_t current;
  };
  const Case cases[] = {
      {"no record", {}, 1},
      {"one and two received", {{1, 1, 1, 1, 3}, {2, 2, 1, 1, 3}}, 3},
      {"a reached step is not received", {{1, 1, 1, 0, 3}}, 1},
      {"five received, three not: the last decides", {{1, 1, 1, 1, 3}, {5, 5, 1, 1, 1}}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole list is replaced for each case, so no record carries over from the case before.
    user().Challenge.Achieve.Beginner = c.records;
    EXPECT_EQ(CurrentBeginnerId(), c.current);
  }
}

}  // namespace
}  // namespace Velmo::Pages::Mission
