// The merges of the campaign endpoints on fixture answers: what each leaves
// in the store, replace against upsert, the mission sort, the reward tables
// that merge and those that do not, absent tables, and the voting reward's
// "Currency", a list only.
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "net/endpoints/campaign/campaign_requests.h"
#include "player/store/user_data.h"
#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;
using NetTests::RunMerge;
using Player::UserData;

// Runs without a server: answers are decoded from JSON text and handed straight to an endpoint's
// merge, so each test sees that merge alone against the store filled in `SetUp`.
class CampaignMergeTest : public ::testing::Test {
 protected:
  // Assigns whole tables instead of adding to them, which lets a test call it again midway to get
  // the same starting store back.
  void SetUp() override {
    Player::UserCampaign campaign;
    campaign.Challenge.Board.Achieve.Board = {{1, 3, 1, 0, ""}, {2, 3, 2, 0, ""}};
    campaign.Challenge.Board.Achieve.Panel = {{10, 3, 100, 1, 0, 0}, {11, 3, 101, 1, 0, 0}};
    campaign.Freebie.Count = {{50, "freebie", 2, 1, "", 1, 5}, {51, "freebie", 4, 0, "", 0, 0}};
    campaign.Retweet = {Retweet(60, 600)};
    UserData::set_Campaign(campaign);
    UserData::set_Currency({Player::UserCurrency{1, 1, 0, 100}});
    UserData::set_Item({Player::UserItem{1, 500, 2}});
    harness.Step(1);
  }

  // Sets only the two fields the tests look at; the others keep their defaults, so a later
  // `typeId` of 1 must come from an answer.
  static CampaignResponse::UserRetweet Retweet(std::int32_t id, std::int64_t retweetId) {
    CampaignResponse::UserRetweet r;
    r.id = id;
    r.retweetId = retweetId;
    return r;
  }

  // Goes to the store on each call, so it also shows what a merge has just changed.
  const CampaignResponse::Achieve& Board() { return UserData::Campaign().Challenge.Board.Achieve; }

  Engine::Testing::FrameHarness harness{0.1};
};

TEST_F(CampaignMergeTest, BoardInfoReplacesBoardsAndPanels) {
  auto response = Decode<CampaignUserResponse>(R"({"User":{"Campaign":{"Challenge":{"Board":{"Achieve":{
      "Board":[{"id":5,"managerId":4,"boardId":1}],"Panel":[]}}}}}})");
  RunMerge<CampaignChallengeBoardInfoRequest>(response);
  // Replace, not upsert: the stored boards 1 and 2 are gone although the answer does not mention
  // them.
  ASSERT_EQ(Board().Board.size(), 1u);
  EXPECT_EQ(Board().Board[0].id, 5);
  // An empty list in the answer empties the stored one, while an absent table, tried next, leaves
  // it alone.
  EXPECT_TRUE(Board().Panel.empty());

  // An answer without the board leaves the stored one as it was.
  RunMerge<CampaignChallengeBoardInfoRequest>(Decode<CampaignUserResponse>(R"({"User":{"Campaign":{}}})"));
  EXPECT_EQ(Board().Board.size(), 1u);
}

TEST_F(CampaignMergeTest, BoardRewardsUpsertBoardAndPanelAndLeaveTheGrantUnmerged) {
  // Board 2 and panel 11 are already stored and board 3 is new, so one answer covers both updating
  // and appending. Currency and item are included to show that these two endpoints ignore them.
  const char* answer = R"({"User":{
      "Currency":[{"id":1,"masterId":1,"paid":0,"free":150}],
      "Item":[{"id":2,"itemId":700,"number":1}],
      "Campaign":{"Challenge":{"Board":{"Achieve":{
        "Board":[{"id":2,"managerId":3,"boardId":2,"clearPanelCount":1,"receivedAt":""},{"id":3,"managerId":3,"boardId":3}],
        "Panel":[{"id":11,"managerId":3,"missionId":101,"missionValue":1,"currentStep":1,"receivedStep":1}]}}}}}})";
  for (int endpoint = 0; endpoint < 2; ++endpoint) {
    SCOPED_TRACE(endpoint == 0 ? "panel reward" : "board reward");
    // Restores the starting store for each endpoint. Without it board 3 would already exist in the
    // second round, and appending would no longer be tested.
    SetUp();
    auto response = Decode<CampaignRewardUserResponse>(answer);
    if (endpoint == 0) {
      RunMerge<CampaignChallengeBoardPanelReceiveRequest>(response);
    } else {
      RunMerge<CampaignChallengeBoardReceiveRequest>(response);
    }
    // Two stored boards, one of them updated, plus one appended.
    ASSERT_EQ(Board().Board.size(), 3u);
    EXPECT_EQ(Board().Board[1].clearPanelCount, 1);  // replaced where it stood
    EXPECT_EQ(Board().Board[2].id, 3);
    ASSERT_EQ(Board().Panel.size(), 2u);
    EXPECT_EQ(Board().Panel[1].receivedStep, 1);
    // Still the starting 100, not the 150 of the answer; likewise the item list below keeps only
    // item 500.
    EXPECT_EQ(UserData::Currency()[0].free, 100);
    ASSERT_EQ(UserData::Item().size(), 1u);
    EXPECT_EQ(UserData::Item()[0].itemId, 500);
  }
}

TEST_F(CampaignMergeTest, MissionClaimUpsertsSortsTheThreeListsAndMergesTheReward) {
  // Refers to the stored record, so the same name serves to fill the lists and to read them after
  // the merge.
  Player::UserCampaignChallenge& stored = UserData::Campaign().Challenge;
  stored.Common = {Player::UserCampaignChallengeCommon{{100, 2, 1, 0, 3}, 7}};
  stored.Daily = {Player::UserChallengeDaily{200, 5, 1, 0, 1, ""}};
  // Record 100 is stored already, the other two are new. Upserting alone would leave the
  // `challengeCommonId` order 2, 3, 1; the sort turns it into 1, 2, 3. The beginner list starts
  // empty and arrives as 9, 4, so it shows the sort even where nothing was stored.
  auto response = Decode<CampaignChallengeReceiveResponse>(R"({"User":{
      "Currency":[{"id":1,"masterId":1,"paid":0,"free":130}],
      "Campaign":{"Challenge":{
        "Common":[{"id":102,"challengeCommonId":3},{"id":100,"challengeCommonId":2,"receivedStep":1},{"id":101,"challengeCommonId":1}],
        "Beginner":[{"id":301,"challengeBeginnerId":9},{"id":300,"challengeBeginnerId":4}],
        "Daily":[{"id":201,"challengeDailyId":1}]}}}})");
  RunMerge<CampaignChallengeReceiveRequest>(response);
  std::vector<std::int32_t> common, beginner, daily;
  for (const auto& m : stored.Common) common.push_back(m.challengeCommonId);
  for (const auto& m : stored.Beginner) beginner.push_back(m.challengeBeginnerId);
  for (const auto& m : stored.Daily) daily.push_back(m.challengeDailyId);
  EXPECT_EQ(common, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(beginner, (std::vector<std::int32_t>{4, 9}));
  EXPECT_EQ(daily, (std::vector<std::int32_t>{1, 5}));
  // Position 1 after the sort is record 100, the one with `challengeCommonId` 2.
  EXPECT_EQ(stored.Common[1].receivedStep, 1);
  EXPECT_EQ(stored.Common[1].campaignId, 0);  // the answer's record replaced the stored one whole
  EXPECT_EQ(UserData::Currency()[0].free, 130);
}

TEST_F(CampaignMergeTest, FreebieMemberChoiceReplacesTheCountersAndInfoUpserts) {
  // The same answer goes to both endpoints, so any difference in the result comes from their
  // merges.
  const char* answer = R"({"User":{"Campaign":{"Freebie":{"Count":[{"id":50,"managerId":2,"count":1,"charaId":8}]}}}})";
  RunMerge<CampaignFreebieInfoRequest>(Decode<CampaignRewardUserPlainResponse>(answer));
  // Counter 50 is updated in place and counter 51, which belongs to another campaign, stays.
  ASSERT_EQ(UserData::Campaign().Freebie.Count.size(), 2u);
  EXPECT_EQ(UserData::Campaign().Freebie.Count[0].charaId, 8);

  RunMerge<CampaignFreebieCharaRequest>(Decode<CampaignRewardUserPlainResponse>(answer));
  // Here the answer's list takes the place of the stored one, so counter 51 disappears.
  ASSERT_EQ(UserData::Campaign().Freebie.Count.size(), 1u);
  EXPECT_EQ(UserData::Campaign().Freebie.Count[0].id, 50);
}

TEST_F(CampaignMergeTest, RetweetRewardUpsertsTheTakenCampaignAndMergesTheReward) {
  // The new record stands first in the answer on purpose: the result still begins with record 60,
  // updated where it stood, and 61 is appended behind it.
  auto response = Decode<CampaignRewardUserResponse>(R"({"User":{
      "Currency":[{"id":1,"masterId":1,"paid":0,"free":150}],
      "Campaign":{"Retweet":[{"id":61,"retweetId":97001},{"id":60,"retweetId":600,"typeId":1}]}}})");
  RunMerge<CampaignRetweetRewardRequest>(response);
  const auto& taken = UserData::Campaign().Retweet;
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].typeId, 1);
  EXPECT_EQ(taken[1].retweetId, 97001);
  EXPECT_EQ(UserData::Currency()[0].free, 150);
}

TEST_F(CampaignMergeTest, TheVotingRewardsCurrencyIsTheGrantedList) {
  auto response = Decode<CampaignVotingRewardResponse>(
      R"({"User":{"Currency":[{"id":1,"masterId":1,"paid":0,"free":200},{"id":2,"masterId":2,"paid":0,"free":5}]}})");
  EXPECT_EQ(response->User.Currency.size(), 2u);
  RunMerge<CampaignVotingRewardRequest>(response);
  // Merged by upsert as well: record 1 goes from 100 to 200 and record 2 is added.
  ASSERT_EQ(UserData::Currency().size(), 2u);
  EXPECT_EQ(UserData::Currency()[0].free, 200);

  // Written back, the key appears once, holding the list.
  const std::string written = Engine::Json::Write(*response);
  // First and last position are equal when the key occurs once, but also when it does not occur at
  // all; the next check rules out the second case.
  EXPECT_EQ(written.find("\"Currency\""), written.rfind("\"Currency\""));
  EXPECT_NE(written.find("\"Currency\":["), std::string::npos);
}

TEST_F(CampaignMergeTest, TheStoredRetweetRecordIsCopiedNotShared) {
  // Gives the second source list a record too, so both lists of the clone have something that
  // could be shared.
  UserData::set_RetweetInfo({Retweet(90, 0)});
  auto clone = CampaignRetweetInfoRequest::CloneResponseObjectFromUserData();
  ASSERT_EQ(clone->Retweet.size(), 1u);
  ASSERT_EQ(clone->User.Campaign.Retweet.size(), 1u);
  // Both copies are changed, then the store is read: a clone that shared its records would show 91
  // and 61 there.
  clone->Retweet[0].id = 91;
  clone->User.Campaign.Retweet[0].id = 61;
  EXPECT_EQ(UserData::RetweetInfo()[0].id, 90);
  EXPECT_EQ(UserData::Campaign().Retweet[0].id, 60);
}

}  // namespace
}  // namespace Velmo::API
