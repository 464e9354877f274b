// The campaign endpoints against the local game server: the posts as sent
// (checked in the server's request log), the merges visible in the store,
// and no merge for an answer that fails its checks.
#include <gtest/gtest.h>

#include "net/endpoints/campaign/campaign_requests.h"
#include "net/endpoints/challenge/challenge_requests.h"
#include "player/store/user_data.h"
#include "server/answer_additions.h"
#include "server/fault_switches.h"
#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using Player::UserData;
namespace json = boost::json;

// Every test starts logged in with the user info already in the store, so the checks compare
// changes against a filled store and not an empty one.
class CampaignExchangeTest : public NetTests::EndpointTest {
 protected:
  void SetUp() override {
    EndpointTest::SetUp();
    // Inside the April campaign of the fixture.
    PinServerClock("2024-04-10 12:00:00");
    // Comes after the clock is pinned, so that the login and the user info are answered for the
    // April date.
    LoginWithUserInfo();
  }

  // Free amount of the currency with master id 1, looked up on each call so that it reflects the
  // latest merge; -1 means the store has no such record. Tests take it before a call and compare
  // the difference, which keeps them independent of the starting balance.
  std::int32_t FreeCurrency() {
    for (const auto& c : UserData::Currency()) {
      if (c.masterId == 1) return c.free;
    }
    return -1;
  }
};

TEST_F(CampaignExchangeTest, RetweetInfoWithoutCallbackMergesBothLists) {
  // The static call creates and sends the request by itself. With no callback to wait for, the
  // test polls until the response is there.
  auto request = CampaignRetweetInfoRequest::GetRetweetInfo();
  ASSERT_TRUE(request);
  ASSERT_TRUE(RunUntil([&] { return request->Response() != nullptr; }));
  EXPECT_TRUE(PostOf("campaign/retweet/info").is_null());  // sent without a post record
  // The two common campaigns of the fixture and the player's four gacha
  // campaigns.
  EXPECT_EQ(UserData::RetweetInfo().size(), 6u);
  // A list of its own, apart from the six available campaigns: it holds those whose reward was
  // taken.
  EXPECT_EQ(UserData::Campaign().Retweet.size(), 1u);
  EXPECT_TRUE(request->Response()->HasCommonReTweetCampaign());
  EXPECT_EQ(request->Response()->GetCurrenReTweetTemplateId(), 4);  // April's, not March's
}

TEST_F(CampaignExchangeTest, RetweetRewardRecordsTheTakenCampaignAndGrantsItsReward) {
  auto info = CampaignRetweetInfoRequest::GetRetweetInfo();
  ASSERT_TRUE(info);
  ASSERT_TRUE(RunUntil([&] { return info->Response() != nullptr; }));
  // Read after the info answer has been merged, so the difference below belongs to the reward
  // alone.
  const std::int32_t before = FreeCurrency();
  CampaignRetweetRewardPost post;
  post.retweetId = 97001;
  SendPost<CampaignRetweetRewardRequest>(post);
  EXPECT_EQ(PostOf("campaign/retweet/reward"), (json::object{{"retweetId", 97001}}));
  // One taken campaign from the fixture plus the one claimed now.
  ASSERT_EQ(UserData::Campaign().Retweet.size(), 2u);
  EXPECT_EQ(UserData::Campaign().Retweet[1].retweetId, 97001);
  EXPECT_EQ(FreeCurrency(), before + 50);
  // Taken once only: the second claim is refused and changes nothing.
  SendPost<CampaignRetweetRewardRequest>(post, false);
  // The `false` above says that this send is expected to fail; list and balance must both stay as
  // the first claim left them.
  EXPECT_EQ(UserData::Campaign().Retweet.size(), 2u);
  EXPECT_EQ(FreeCurrency(), before + 50);
}

TEST_F(CampaignExchangeTest, BoardPanelRewardMergesTheBoardButNotTheGrant) {
  const std::int32_t before = FreeCurrency();
  SendPost<CampaignChallengeBoardInfoRequest>(CampaignManagerPost{3});
  // A reference into the store, so it follows later merges; that is why the panel under test is
  // copied before its reward is claimed.
  const auto& panels = UserData::Campaign().Challenge.Board.Achieve.Panel;
  ASSERT_FALSE(panels.empty());
  const Player::CampaignResponse::UserChallengePanel first = panels.front();

  SendPost<CampaignChallengeBoardPanelReceiveRequest>(CampaignBoardPanelPost{3, first.missionId});
  EXPECT_EQ(PostOf("campaign/challenge/board/panel/receive"),
            (json::object{{"campaignManagerId", 3}, {"missionDetailId", first.missionId}}));
  // The received step catches up with the current step but is at least 1: a panel at step 0 ends
  // at 1, one at step 2 ends at 2.
  EXPECT_EQ(UserData::Campaign().Challenge.Board.Achieve.Panel.front().receivedStep, std::max(1, first.currentStep));
  EXPECT_EQ(FreeCurrency(), before);  // granted on the server, not merged here
}

TEST_F(CampaignExchangeTest, MissionClaimLeavesTheListsSortedWhateverTheServersOrder) {
  SendBare<ChallengeInfoRequest>();  // the campaign missions reach the store with the mission info
  // Refers to the stored list itself, so after the claim it shows the merged and sorted records
  // without being fetched again.
  auto& common = UserData::Campaign().Challenge.Common;
  ASSERT_GE(common.size(), 3u);
  CampaignChallengeReceivePost post;
  // The ids are copied into the post before sending, because the merge may move records to other
  // positions.
  post.challengeDetailIds = {common[0].id, common[1].id, common[2].id};
  post.campaignId = 7;
  const std::int32_t before = FreeCurrency();
  SendPost<CampaignChallengeReceiveRequest>(post);
  const json::value sent = PostOf("campaign/challenge/receive");
  EXPECT_EQ(sent.at("challengeDetailIds").as_array().size(), 3u);
  EXPECT_EQ(sent.at("campaignId"), 7);
  // Sorted by `challengeCommonId`, not by the record's `id`, which is what the post carries.
  EXPECT_TRUE(std::is_sorted(common.begin(), common.end(),
                             [](const auto& a, const auto& b) { return a.challengeCommonId < b.challengeCommonId; }));
  EXPECT_EQ(common[0].receivedStep, common[0].currentStep);
  EXPECT_EQ(FreeCurrency(), before + 30);
}

TEST_F(CampaignExchangeTest, VotingRegistersTheNestedAnswersAndTheRewardMerges) {
  CampaignVotingRegisterPost vote;
  vote.campaignManagerId = 5;
  vote.answers = {2, 2, 0, 0, 0};
  vote.number = 1;
  auto registration = SendPost<CampaignVotingRegisterRequest>(vote);
  // The answers travel as an object with named members inside the post, not as an array.
  EXPECT_EQ(PostOf("campaign/voting/register").at("answers").at("answerId1"), 2);
  ASSERT_TRUE(registration && registration->Response());
  // Refers into the response, which `registration` keeps alive for the checks below.
  const CampaignResponse::Voting& voting = registration->Response()->User.Campaign.Voting;
  EXPECT_TRUE(voting.HasVoted());
  EXPECT_EQ(voting.GetRightSelectedAnswerCount(), 2);  // one of two tied, and the clear winner
  EXPECT_TRUE(voting.HasReward());
  EXPECT_FALSE(voting.HasReceivedReward());

  // Taken after the vote, so only the reward counts towards the 100.
  const std::int32_t before = FreeCurrency();
  SendPost<CampaignVotingRewardRequest>(CampaignManagerPost{5});
  EXPECT_EQ(FreeCurrency(), before + 100);
  // The received state is read from a new info answer, since the earlier registration response
  // still describes the time before the claim.
  auto info = SendPost<CampaignVotingInfoRequest>(CampaignManagerPost{5});
  ASSERT_TRUE(info && info->Response());
  EXPECT_TRUE(info->Response()->User.Campaign.Voting.HasReceivedReward());
  EXPECT_TRUE(info->Response()->userCampaignVotingReward);
}

// The voting reward's "Currency" is a list; an answer holding a single record
// there is an answer of the wrong shape: it fails and changes nothing.
TEST_F(CampaignExchangeTest, AVotingRewardWithASingleCurrencyRecordFailsAndMergesNothing) {
  CampaignVotingRegisterPost vote;
  vote.campaignManagerId = 5;
  vote.answers = {2, 2, 0, 0, 0};
  vote.number = 1;
  // The vote has to be registered first, so that the reward is due and the malformed record is
  // what makes the answer fail.
  SendPost<CampaignVotingRegisterRequest>(vote);
  // A copy, to be compared with the store after the failed answer. The amount of 999 put into the
  // bad record must not turn up there.
  const std::vector<Player::UserCurrency> before = UserData::Currency();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(Server::AddAnswerFields(
      server->Handlers(), "campaign/voting/reward",
      {{"User", json::object{{"Currency", json::object{{"id", 1}, {"masterId", 1}, {"paid", 0}, {"free", 999}}}}}}, 1));
  auto request = Create<CampaignVotingRewardRequest>();
  ASSERT_TRUE(request && request->SetData(CampaignManagerPost{5}));
  std::optional<Networking::API::APIErrorResponseData> error;
  EXPECT_FALSE(SendAndWait(*request, &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->result, static_cast<std::int32_t>(Networking::API::APIErrorCode::DESERIALIZE_ERROR));
  // Equal sizes are required before the loop indexes both lists.
  ASSERT_EQ(UserData::Currency().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(UserData::Currency()[i].free, before[i].free);
}

TEST_F(CampaignExchangeTest, FreebieChoiceAndRegistrationReachTheStore) {
  SendPost<CampaignFreebieCharaRequest>(CampaignFreebieCharaPost{9, 3});
  ASSERT_EQ(UserData::Campaign().Freebie.Count.size(), 1u);  // replaced by the answer's counters of campaign 9
  EXPECT_EQ(UserData::Campaign().Freebie.Count[0].charaId, 3);
  auto registered = SendPost<CampaignFreebieRegisterRequest>(CampaignNumberPost{9, 1});
  ASSERT_TRUE(registered && registered->Response());
  // Asks the answer's own record, because the store does not receive this one.
  EXPECT_TRUE(CampaignResponse::HasVoted(registered->Response()->User.Campaign.Freebie));
  EXPECT_EQ(UserData::Campaign().Freebie.Count[0].count, 0);  // the registration merges nothing
  // The info call is what brings the registration into the store: the counter goes from 0 to 1
  // only now.
  SendPost<CampaignFreebieInfoRequest>(CampaignManagerPost{9});
  EXPECT_EQ(UserData::Campaign().Freebie.Count[0].count, 1);
}

TEST_F(CampaignExchangeTest, SnsRewardMergesTheGrantAndTheMovieAnswersNothing) {
  auto info = SendPost<CampaignSnsInfoRequest>(CampaignManagerPost{1});
  // Each link is checked before it is followed, as the Sns part of an answer can be absent.
  ASSERT_TRUE(info && info->Response() && info->Response()->User.Campaign.Sns);
  EXPECT_EQ(info->Response()->User.Campaign.Sns->Count->size(), 1u);
  const std::int32_t before = FreeCurrency();
  SendPost<CampaignSnsRewardRequest>(CampaignSnsRewardPost{1});
  EXPECT_EQ(FreeCurrency(), before + 30);
  // There is no merge to look at, so the test relies on the send succeeding and on the post the
  // server logged.
  SendPost<CampaignPrivilegeMovieShowRequest>(CampaignIdPost{7});
  EXPECT_EQ(PostOf("campaign/privilege/movie/show"), (json::object{{"campaignId", 7}}));
}

TEST_F(CampaignExchangeTest, AnAnswerWithABadSignatureMergesNothing) {
  const std::int32_t before = FreeCurrency();
  // The same claim gives 30 when its signature is right, as the test above shows, so an unchanged
  // balance here comes from the refused answer.
  server->Faults().Add(Server::Fault::WrongSignature().ForPath("campaign/sns/reward"));
  SendPost<CampaignSnsRewardRequest>(CampaignSnsRewardPost{1}, false);
  // One more frame, so that a merge running late would still be caught by the comparison.
  StepFrames(1);
  EXPECT_EQ(FreeCurrency(), before);
}

}  // namespace
}  // namespace Velmo::API
