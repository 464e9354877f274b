// The home notice: picture choice by language, the campaign getters with
// and without a campaign, and the notice the local server answers.
#include "net/endpoints/home/home_notice_request.h"

#include "masterdata/message_services.h"
#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;

// The UI language provider is set on MessageServices as shared static state. Resetting it after
// each test keeps a language chosen here from reaching later tests, and drops a lambda that refers
// to a loop variable that is gone by then.
class HomeNoticeRecordTest : public ::testing::Test {
 protected:
  void TearDown() override { MasterData::MessageServices::Reset(); }
};

TEST_F(HomeNoticeRecordTest, AppealPicturesFollowTheLanguageAndUnknownPositionsGiveNothing) {
  // Each field gets its own text, so a mix-up of side or language shows in the failure message.
  HomeNotice::MyPageAppeal appeal;
  appeal.leftImageUrlJa = "l_ja";
  appeal.leftImageUrlKo = "l_ko";
  appeal.centerImageUrlJa = "c_ja";
  appeal.centerImageUrlKo = "c_ko";
  appeal.rightImageUrlJa = "r_ja";
  appeal.rightImageUrlKo = "r_ko";
  struct Case {
    int language;
    const char* position;
    const char* picture;
  };
  // Language 1 picks the Ja picture and 2 the Ko one. Language 0 also expects Ko, so Ko serves as
  // the fallback, not just as the match for 2. A position other than left, center or right yields
  // no picture in either language.
  const Case cases[] = {{1, "left", "l_ja"},  {1, "center", "c_ja"}, {1, "right", "r_ja"}, {2, "left", "l_ko"},
                        {2, "right", "r_ko"}, {0, "center", "c_ko"}, {1, "top", ""},       {2, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + c.position);
    MasterData::MessageServices::SetUILanguageProvider([&] { return c.language; });
    EXPECT_EQ(appeal.FetchImageNameByLanguage(c.position), c.picture);
  }
}

TEST_F(HomeNoticeRecordTest, TheCampaignIsThereEvenWhenTheAnswerHasNone) {
  // Campaign can be read without a presence check, unlike Banner, which tests as false when left
  // out. With nothing to return, the getters give a default record whose id is 0, so callers ask
  // HasMovie or HasBoard first.
  auto none = Decode<HomeNotice::Response>(R"({"Badge": [{"presentCount": 3}]})");
  EXPECT_FALSE(none->Campaign.Privilege.HasMovie());
  EXPECT_EQ(none->Campaign.Privilege.GetMovie().id, 0);
  EXPECT_TRUE(none->Campaign.Privilege.GetMovie().fileName.empty());
  EXPECT_FALSE(none->Campaign.Challenge.HasBoard());
  EXPECT_EQ(none->Campaign.Challenge.GetBoardManager().id, 0);
  EXPECT_FALSE(none->Banner) << "lists the answer leaves out stay absent";

  // A list that is present but empty differs from an absent one: Movie tests as true here, yet
  // HasMovie must still be false, so it has to look for an entry and not just for the list.
  auto empty = Decode<HomeNotice::Response>(R"({"Campaign": {"Privilege": {"Movie": []}}})");
  EXPECT_TRUE(empty->Campaign.Privilege.Movie);
  EXPECT_FALSE(empty->Campaign.Privilege.HasMovie());

  // With several entries the getters take the first in answer order: movie 5 rather than 6, and
  // manager 2 with its eventManagerId of 40 rather than manager 3.
  auto two = Decode<HomeNotice::Response>(R"({"Campaign": {
      "Privilege": {"Movie": [{"id": 5, "fileName": "first", "prefabId": 9}, {"id": 6, "fileName": "second"}]},
      "Challenge": {"Board": {"Manager": [{"id": 2, "eventManagerId": 40}, {"id": 3}]}}}})");
  EXPECT_EQ(two->Campaign.Privilege.GetMovie().fileName, "first");
  EXPECT_EQ(two->Campaign.Privilege.GetMovie().prefabId, 9);
  EXPECT_EQ(two->Campaign.Challenge.GetBoardManager().eventManagerId, 40);
}

class HomeNoticeExchangeTest : public NetTests::EndpointTest {};

TEST_F(HomeNoticeExchangeTest, TheNoticeCountsWaitingPresentsAndCarriesTheCampaign) {
  LoginWithFixture();
  auto notice = Create<HomeNoticeRequest>();
  notice->SetData(HomeNotice::Post{2});
  ASSERT_TRUE(SendAndWait(*notice));
  EXPECT_EQ(LastPost("home/notice"), (boost::json::value{{"language", 2}}));
  // This reference points into the request's response, so notice has to stay alive until the last
  // check below.
  const HomeNotice::Response& response = *notice->Response();
  ASSERT_TRUE(response.Badge);
  ASSERT_EQ(response.Badge->size(), 1u);
  // The count takes in the scheduled presents that arrive with it.
  ASSERT_TRUE(SendAndWait(*Create<API::UserInfoRequest>()));
  // The lower bound keeps the comparison that follows from passing on two empty counts.
  EXPECT_GT(Player::UserData::Present().size(), 120u);
  EXPECT_EQ(response.Badge->at(0).presentCount, static_cast<std::int32_t>(Player::UserData::Present().size()));
  EXPECT_EQ(response.Badge->at(0).hasFriendReceiving, 0);
  ASSERT_TRUE(response.Banner);
  EXPECT_EQ(response.Banner->at(0).transition, "gacha/index");
  EXPECT_TRUE(response.Campaign.Privilege.HasMovie());
  EXPECT_EQ(response.Campaign.Privilege.GetMovie().prefabId, 3);
  EXPECT_TRUE(response.Campaign.Challenge.HasBoard());
}

}  // namespace
}  // namespace Velmo::API

namespace Velmo::API {
namespace {

// The mission badge counts the steps the player has reached in the
// content's mission tables (common mission 1: steps at 10 and 50; beginner
// mission 1: one step at 3) and not yet received.
TEST_F(HomeNoticeExchangeTest, TheMissionBadgeCountsReachedStepsNotYetReceived) {
  struct Case {
    const char* name;
    const char* achieve;
    const char* beginnerCompletedAt;
    std::int32_t expected;
  };
  // The expected badge is steps reached minus steps received. A value of 60 passes both 10 and 50,
  // so receivedStep 0, 1 and 2 give 2, 1 and 0. Values 9 and 10 sit on either side of the first
  // step, which shows that reaching it exactly counts. Rows without receivedStep count as nothing
  // received. The last two cases differ only in the completion time, which alone takes the
  // beginner mission out of the count.
  const Case cases[] = {
      {"no missions", "{}", "", 0},
      {"below the first step", R"({"Common": [{"id": 7, "challengeCommonId": 1, "value": 9, "receivedStep": 0}]})", "",
       0},
      {"first step reached", R"({"Common": [{"id": 7, "challengeCommonId": 1, "value": 10, "receivedStep": 0}]})", "",
       1},
      {"both steps reached", R"({"Common": [{"id": 7, "challengeCommonId": 1, "value": 60, "receivedStep": 0}]})", "",
       2},
      {"first received", R"({"Common": [{"id": 7, "challengeCommonId": 1, "value": 60, "receivedStep": 1}]})", "", 1},
      {"all received", R"({"Common": [{"id": 7, "challengeCommonId": 1, "value": 60, "receivedStep": 2}]})", "", 0},
      {"a mission the tables lack", R"({"Common": [{"id": 7, "challengeCommonId": 999, "value": 60}]})", "", 0},
      {"beginner reached", R"({"Beginner": [{"id": 8, "challengeBeginnerId": 1, "value": 3}]})", "", 1},
      {"beginner completed", R"({"Beginner": [{"id": 8, "challengeBeginnerId": 1, "value": 3}]})",
       "2024-04-01 10:00:00", 0},
  };
  // The restart comes before the login because the player edited below is looked up in this
  // server's own player list.
  RestartServer(Server::GameServerOptions::Defaults());
  LoginWithFixture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(player);
    boost::json::object& user = player->state["User"].as_object();
    // The whole Challenge object is replaced and the completion time rewritten in every round, so
    // no progress carries over from the case before.
    user["Challenge"] = boost::json::object{{"Achieve", boost::json::parse(c.achieve)}};
    user["challengeBeginnerCompletedAt"] = c.beginnerCompletedAt;
    // Find returned a Player held in a local optional, so the edits reach the server only once Put
    // stores them, and that must happen before the notice is requested.
    server->Players().Put(*player);
    auto notice = Create<HomeNoticeRequest>();
    notice->SetData(HomeNotice::Post{2});
    ASSERT_TRUE(SendAndWait(*notice));
    ASSERT_TRUE(notice->Response()->Badge);
    EXPECT_EQ(notice->Response()->Badge->at(0).hasReceivableChallengeReward, c.expected);
  }
}

}  // namespace
}  // namespace Velmo::API
