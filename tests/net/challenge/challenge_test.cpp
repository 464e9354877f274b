// The mission endpoints: the info's daily filter by the game day of the
// server clock (which turns at the reset hour, not at midnight), its
// replacement of the player's, the events' and the
// campaign's missions, the claim's upsert, and the sorts both leave; then
// both against the local game server.
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/challenge/challenge_requests.h"
#include "player/store/user_data.h"
#include "tests/net/endpoint_test_support.h"
#include "tests/player/fake_event_rules.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;
using NetTests::RunMerge;
using Player::UserData;

// The key is a pointer to member, which lets one helper read the master ids of every mission type
// here. The list's order is kept, so comparing the result checks the sort as well as the contents.
template <class List, class Key>
std::vector<std::int32_t> Ids(const List& list, Key key) {
  std::vector<std::int32_t> out;
  out.reserve(list.size());
  for (const auto& e : list) out.push_back(e.*key);
  return out;
}

class ChallengeMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The game day turns at 5 o'clock: at 3 in the morning it is still the
    // day that began on the 1st at 5.
    master.Table("constant", {"id", "name", "value"}, {{46, "DAILY_RESET_HOUR", "5"}}).Load();
    // With the turn at 5, this moment lies in the game day from 2024-04-01 05:00:00 up to, but not
    // including, 2024-04-02 05:00:00. The dates in the tests below are chosen around those two
    // ends.
    Engine::WallClock::Pin(*Engine::DateTime::Parse("2024-04-02 03:00:00"));
    Game::GameDateTime::ResetForTests();
    // The rules say which kind an event id has. Event 12 is known as a Pvr event, which the merge
    // needs in order to accept a module sent in the Pvr slot.
    rules.rules->kinds[12] = Logic::EventType::Pvr;
    UserData::Event().Pvr.eventId = 12;
    // One stored mission acts as a marker: a merge that replaces the event's list removes it, and
    // one that leaves the module alone keeps the size at 1.
    UserData::Event().Pvr.User.Challenge.Achieve.Common = {Player::UserChallengeCommon{1, 1, 1, 0, 0}};
    harness.Step(1);
  }
  // The game clock and the pinned wall clock are process-wide, so both are put back for the tests
  // that follow.
  void TearDown() override {
    Game::GameDateTime::ResetForTests();
    Engine::WallClock::Reset();
  }

  Tools::MasterFixture master;
  PlayerTests::ScopedEventRules rules;
  Engine::Testing::FrameHarness harness{0.1};
};

TEST_F(ChallengeMergeTest, InfoKeepsOnlyTheDailyMissionsAdvancedToday) {
  struct Case {
    const char* at;
    bool kept;
  };
  const Case cases[] = {
      {"2024-04-02 00:00:00", true},  {"2024-04-01 05:00:00", true},  // the turn itself
      {"2024-04-01 23:59:59", true},                                  // the calendar day before, the same game day
      {"2024-04-01 04:59:59", false},                                 // before the turn
      {"2024-04-02 05:00:00", false},                                 // the next game day's
      {"2024-04-02 23:59:59", false}, {"2023-04-02 03:00:00", false}, {"", false},
      {"2024-04-02", false},          {"not a time", false},
  };
  std::string dailies;
  std::vector<std::int32_t> expected;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The ten cases get the ids 10 down to 1. The first three are kept, so the response holds 10,
    // 9, 8 in that order and the store must end with 8, 9, 10.
    const auto masterId = static_cast<std::int32_t>(std::size(cases) - i);  // unordered on purpose
    if (!dailies.empty()) dailies += ",";
    dailies += R"({"id":)" + std::to_string(100 + i) + R"(,"challengeDailyId":)" + std::to_string(masterId) +
               R"(,"updatedCurrentStepAt":")" + cases[i].at + R"("})";
    if (cases[i].kept) expected.push_back(masterId);
  }
  // The expected ids were gathered in response order, so they are sorted here to match what the
  // merge leaves.
  std::sort(expected.begin(), expected.end());
  auto response = Decode<ChallengeInfoResponse>(
      R"({"User":{"Challenge":{"Achieve":{"Daily":[)" + dailies +
      R"(],"Common":[{"id":2,"challengeCommonId":9},{"id":1,"challengeCommonId":3}]}}}})");
  RunMerge<ChallengeInfoRequest>(response);
  EXPECT_EQ(Ids(UserData::Challenge().Achieve.Daily, &Player::UserChallengeDaily::challengeDailyId), expected);
  EXPECT_EQ(Ids(UserData::Challenge().Achieve.Common, &Player::UserChallengeCommon::challengeCommonId),
            (std::vector<std::int32_t>{3, 9}));
  // The filter works on the response itself and not just on the stored copy, so a caller that
  // still holds the response finds the same three missions.
  EXPECT_EQ(response->User.Challenge.Achieve.Daily.size(), expected.size());  // the page sees the filtered list
}

// One daily record, the clock pinned a second either side of the turn: it
// is dropped from the turn on, and not at midnight.
TEST_F(ChallengeMergeTest, InfoDropsADailyMissionWhenTheGameDayTurns) {
  struct Case {
    const char* now;
    bool kept;
  };
  // The record was advanced at 06:30 on the 2nd, in the game day that ends at 05:00 on the 3rd.
  // One second before that it is kept, and from 05:00:00 it is gone.
  const Case cases[] = {
      {"2024-04-02 23:59:59", true},  {"2024-04-03 00:00:00", true},  {"2024-04-03 04:59:59", true},
      {"2024-04-03 05:00:00", false}, {"2024-04-03 05:00:01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    Tools::PinnedClock::Set(c.now);
    // The response is decoded anew for every clock value, because the merge removes entries from
    // it and a reused one could arrive already emptied.
    auto response = Decode<ChallengeInfoResponse>(
        R"({"User":{"Challenge":{"Achieve":{"Daily":[{"id":1,"challengeDailyId":1,"currentStep":1,)"
        R"("updatedCurrentStepAt":"2024-04-02 06:30:00"}]}}}})");
    RunMerge<ChallengeInfoRequest>(response);
    EXPECT_EQ(UserData::Challenge().Achieve.Daily.size(), c.kept ? 1u : 0u);
  }
}

TEST_F(ChallengeMergeTest, InfoReplacesTheMissionsOfTheEventsItNamesAndSortsThem) {
  auto response = Decode<ChallengeInfoResponse>(R"({"User":{},"Event":{"Pvr":{"eventId":12,"User":{"Challenge":{
      "Achieve":{"Common":[{"id":7,"challengeCommonId":5},{"id":6,"challengeCommonId":2}],
                 "Daily":[{"id":8,"challengeDailyId":4,"updatedCurrentStepAt":"2024-04-01 04:00:00"},
                          {"id":9,"challengeDailyId":3,"updatedCurrentStepAt":"2024-04-02 01:00:00"}]}}}}}})");
  RunMerge<ChallengeInfoRequest>(response);
  // Common holds 2 and 5 without the mission 1 from the setup, so the list is replaced, not added
  // to. Of the dailies, the one advanced on the 1st at 04:00 precedes the turn and drops out,
  // which leaves master id 3: event modules pass the same filter as the player's missions.
  const auto& achieve = UserData::Event().Pvr.User.Challenge.Achieve;
  EXPECT_EQ(Ids(achieve.Common, &Player::UserChallengeCommon::challengeCommonId), (std::vector<std::int32_t>{2, 5}));
  EXPECT_EQ(Ids(achieve.Daily, &Player::UserChallengeDaily::challengeDailyId), (std::vector<std::int32_t>{3}));
}

// Event id 0 stands for no event. The two slots check both directions: an empty list must not wipe
// the stored Pvr mission, and a filled one must not bring a mission into Tvr.
TEST_F(ChallengeMergeTest, InfoDropsTheMissionsOfAModuleOfNoEvent) {
  RunMerge<ChallengeInfoRequest>(Decode<ChallengeInfoResponse>(
      R"({"Event":{"Pvr":{"eventId":0,"User":{"Challenge":{"Achieve":{"Common":[]}}}},
                   "Tvr":{"eventId":0,"User":{"Challenge":{"Achieve":{"Common":[{"id":3,"challengeCommonId":1}]}}}}}})"));
  EXPECT_EQ(UserData::Event().Pvr.User.Challenge.Achieve.Common.size(), 1u);
  EXPECT_TRUE(UserData::Event().Tvr.User.Challenge.Achieve.Common.empty());
}

TEST_F(ChallengeMergeTest, InfoLeavesOutAModuleInTheSlotOfAnotherKind) {
  // Event 12 is a Pvr event; its missions sent in the Tvr slot must not
  // land in the stored Pvr module.
  RunMerge<ChallengeInfoRequest>(Decode<ChallengeInfoResponse>(
      R"({"Event":{"Tvr":{"eventId":12,"User":{"Challenge":{"Achieve":{"Common":[]}}}}}})"));
  // The list sent was empty, so had it reached the Pvr module the size would be 0. The marker
  // mission from the setup is still there.
  EXPECT_EQ(UserData::Event().Pvr.User.Challenge.Achieve.Common.size(), 1u);
}

TEST_F(ChallengeMergeTest, InfoReplacesTheCampaignMissionsAndBoardAndSortsThem) {
  // The inner braces fill the ordinary mission fields and the 7 after them is the campaign id.
  // This mission 1 must be gone after the merge, since the response names only 8 and 4.
  UserData::Campaign().Challenge.Common = {Player::UserCampaignChallengeCommon{{1, 1, 0, 0, 0}, 7}};
  RunMerge<ChallengeInfoRequest>(Decode<ChallengeInfoResponse>(R"({"User":{"Campaign":{"Challenge":{
      "Common":[{"id":12,"challengeCommonId":8,"campaignId":7},{"id":11,"challengeCommonId":4,"campaignId":7}],
      "Beginner":[{"id":14,"challengeBeginnerId":2},{"id":13,"challengeBeginnerId":1}],
      "Board":{"Achieve":{"Board":[{"id":5,"managerId":3,"boardId":1}]}}}}}})"));
  const Player::UserCampaignChallenge& stored = UserData::Campaign().Challenge;
  EXPECT_EQ(Ids(stored.Common, &Player::UserCampaignChallengeCommon::challengeCommonId),
            (std::vector<std::int32_t>{4, 8}));
  EXPECT_EQ(Ids(stored.Beginner, &Player::UserChallengeBeginner::challengeBeginnerId),
            (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(stored.Board.Achieve.Board.size(), 1u);
}

TEST_F(ChallengeMergeTest, ClaimUpsertsSortsStoresTheCompletionAndMergesRewardAndEvent) {
  // Missions 4 and 6 are stored and the claim answers with 5, 4 and 1. Mission 4 is updated in
  // place, 5 and 1 are added, and 6 stays although the answer leaves it out, giving 1, 4, 5, 6.
  // The info request would have replaced the list instead.
  UserData::Challenge().Achieve.Common = {Player::UserChallengeCommon{10, 4, 1, 0, 0},
                                          Player::UserChallengeCommon{11, 6, 1, 0, 0}};
  UserData::set_challengeBeginnerCompletedAt(std::string("2023-06-20 18:00:00"));
  UserData::set_Currency({Player::UserCurrency{1, 1, 0, 100}});
  // A frame passes before the counter is attached, so that the changes made while preparing the
  // store are not counted with those of the claim.
  harness.Step(1);
  int notifications = 0;
  UserData::UpdateDelegate().Add(this, [&] { ++notifications; });
  RunMerge<ChallengeReceiveRequest>(Decode<ChallengeReceiveResponse>(R"({"User":{
      "Currency":[{"id":1,"masterId":1,"paid":0,"free":120}],
      "challengeBeginnerCompletedAt":"",
      "Challenge":{"Achieve":{"Common":[{"id":12,"challengeCommonId":5},{"id":10,"challengeCommonId":4,"receivedStep":1},
                                        {"id":13,"challengeCommonId":1}]}}},
      "Event":{"Pvr":{"eventId":12,"User":{"Item":[{"id":1,"itemId":3,"number":4}]}}}})"));
  harness.Step(1);
  const auto& common = UserData::Challenge().Achieve.Common;
  EXPECT_EQ(Ids(common, &Player::UserChallengeCommon::challengeCommonId), (std::vector<std::int32_t>{1, 4, 5, 6}));
  // After the sort index 1 is mission 4, whose received step must now be the one the answer
  // carried.
  EXPECT_EQ(common[1].receivedStep, 1);
  EXPECT_EQ(UserData::challengeBeginnerCompletedAt(), std::optional<std::string>(""));
  EXPECT_EQ(UserData::Currency()[0].free, 120);
  ASSERT_EQ(UserData::Event().Pvr.User.Item.size(), 1u);
  // The claim touches the missions, the currency, the completion date and an event module, yet the
  // listeners hear of it once in the frame.
  EXPECT_EQ(notifications, 1);
}

TEST(ChallengeTypeTest, ThePostNamesTheTypeByItsMemberName) {
  EXPECT_STREQ(ChallengeTypeName(ChallengeType::Common), "Common");
  EXPECT_STREQ(ChallengeTypeName(ChallengeType::Beginner), "Beginner");
  // A value outside the enumerators still yields a printable name, so the post never gets a null
  // string.
  EXPECT_STREQ(ChallengeTypeName(static_cast<ChallengeType>(9)), "None");
}

class ChallengeExchangeTest : public NetTests::EndpointTest {};

TEST_F(ChallengeExchangeTest, InfoKeepsTheDailyMissionsOfTheServersDay) {
  // The fixture's daily missions were advanced on 2024-04-01.
  for (auto [clock, kept] : {std::pair{"2024-04-01 23:00:00", true}, {"2024-04-02 01:00:00", false}}) {
    SCOPED_TRACE(clock);
    // The clock is set before the login, so that the login and the info exchange both run at the
    // time under test.
    PinServerClock(clock);
    LoginWithUserInfo();
    SendBare<ChallengeInfoRequest>();
    // The log is read from its end because the loop sends the request twice. The info request
    // carries no body, which the server logs as null.
    EXPECT_TRUE(LogFor("challenge/info").back().post.is_null());
    EXPECT_EQ(UserData::Challenge().Achieve.Daily.size(), kept ? 12u : 0u);
    // These two lists are checked on both days: the day filter applies to the dailies and must
    // leave common and campaign missions untouched.
    EXPECT_EQ(UserData::Challenge().Achieve.Common.size(), 120u);
    EXPECT_FALSE(UserData::Campaign().Challenge.Common.empty());
  }
}

// A claim names the step rows claimed; the server pays each step's reward
// group once and the client keeps its missions sorted.
TEST_F(ChallengeExchangeTest, ClaimPostsTheTypeAndIdsAndTheStoreStaysSorted) {
  LoginWithUserInfo();
  // Two missions out of master order on the server, with values that reach
  // both steps of the first and the one step of the second the tables give.
  const std::string playerId = Game::VelmoSaveData::playerID();
  // The player's record is edited through this value and takes effect on the server with the Put
  // below. That has to come before the info request, which brings the two missions to the client.
  std::optional<Server::Player> held = server->Players().Find(playerId);
  ASSERT_TRUE(held);
  boost::json::object& user = held->state["User"].as_object();
  user["Challenge"].as_object()["Achieve"].as_object()["Common"] = boost::json::array{
      boost::json::object{
          {"id", 302}, {"challengeCommonId", 2}, {"value", 10}, {"currentStep", 1}, {"receivedStep", 0}},
      boost::json::object{
          {"id", 301}, {"challengeCommonId", 1}, {"value", 60}, {"currentStep", 2}, {"receivedStep", 0}}};
  server->Players().Put(*held);
  SendBare<ChallengeInfoRequest>();
  // This is a reference into the store, not a copy, so the checks after the claim read the updated
  // list through the same name.
  const auto& common = UserData::Challenge().Achieve.Common;
  ASSERT_EQ(common.size(), 2u);

  // The steps: "challenge/common/detail" rows 1 and 2 (mission 1) and 4
  // (mission 2); the free diamonds their reward groups give.
  const std::vector<std::int32_t> claimed = {4, 1, 2};
  // The expected payment is worked out from the server's own tables: step, reward group, group
  // entries, reward. The test therefore follows the tables if their amounts change.
  std::int64_t granted = 0;
  const Server::MasterTables& masters = server->Masters();
  for (std::int32_t id : claimed) {
    const boost::json::object* step = masters.Find("challenge/common/detail", id);
    ASSERT_NE(step, nullptr);
    for (const boost::json::object& entry : masters.Rows("reward/group")) {
      if (entry.at("groupId") != step->at("rewardGroupId")) continue;
      const boost::json::object* reward = masters.Find("reward", entry.at("rewardId").as_int64());
      // A group can hold other kinds of reward. Only those with type 1 and master id 1 are added,
      // the same master id that the currency sums before and after select.
      if (reward != nullptr && reward->at("rewardTypeId") == 1 && reward->at("masterId") == 1) {
        granted += reward->at("quantity").as_int64();
      }
    }
  }
  // With a sum of 0 the later comparison of before and after would hold even if the server paid
  // nothing.
  ASSERT_GT(granted, 0) << "the tables' reward groups pay diamonds";
  std::int32_t before = 0;
  for (const auto& c : UserData::Currency()) before += c.masterId == 1 ? c.free : 0;

  ChallengeReceivePost post;
  post.challengeType = ChallengeTypeName(ChallengeType::Common);
  post.challengeDetailIds = claimed;
  SendPost<ChallengeReceiveRequest>(post);
  const boost::json::value sent = PostOf("challenge/receive");
  EXPECT_EQ(sent.at("challengeType"), "Common");
  EXPECT_EQ(sent.at("challengeDetailIds").as_array().size(), 3u);
  // The post leaves the event id unset, and it must still go out, as 0, for a claim outside an
  // event.
  EXPECT_EQ(sent.at("eventId"), 0);
  EXPECT_TRUE(std::is_sorted(common.begin(), common.end(),
                             [](const auto& a, const auto& b) { return a.challengeCommonId < b.challengeCommonId; }));
  ASSERT_EQ(common.size(), 2u);
  // Sorted by master id, index 0 is mission 1, claimed with detail rows 1 and 2, and index 1 is
  // mission 2, claimed with row 4. The order of the claimed ids, 4 first, has no effect on where
  // the missions end up.
  EXPECT_EQ(common[0].receivedStep, 2) << "both steps of mission 1";
  EXPECT_EQ(common[1].receivedStep, 1);
  std::int32_t after = 0;
  for (const auto& c : UserData::Currency()) after += c.masterId == 1 ? c.free : 0;
  EXPECT_EQ(after, before + granted);
  // The claim's answer must leave the beginner completion date the login brought as it was.
  EXPECT_EQ(UserData::challengeBeginnerCompletedAt(), std::optional<std::string>("2023-06-20 18:00:00"));

  // The same steps again pay nothing.
  auto again = Create<ChallengeReceiveRequest>();
  ASSERT_TRUE(again);
  again->SetData(post);
  // The server refuses steps already received, so the exchange reports failure. The sum is then
  // taken afresh from the store to show that neither side added diamonds.
  EXPECT_FALSE(SendAndWait(*again));
  std::int32_t last = 0;
  for (const auto& c : UserData::Currency()) last += c.masterId == 1 ? c.free : 0;
  EXPECT_EQ(last, after);
}

}  // namespace
}  // namespace Velmo::API
