// The home notice: picture choice by language, the campaign getters with
// and without a campaign, and the notice the local server answers.
#include "net/endpoints/home/home_notice_request.h"

#include "masterdata/message_services.h"
#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;

class HomeNoticeRecordTest : public ::testing::Test {
 protected:
  void TearDown() override { MasterData::MessageServices::Reset(); }
};

TEST_F(HomeNoticeRecordTest, AppealPicturesFollowTheLanguageAndUnknownPositionsGiveNothing) {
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
  const Case cases[] = {{1, "left", "l_ja"},  {1, "center", "c_ja"}, {1, "right", "r_ja"}, {2, "left", "l_ko"},
                        {2, "right", "r_ko"}, {0, "center", "c_ko"}, {1, "top", ""},       {2, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " " + c.position);
    MasterData::MessageServices::SetUILanguageProvider([&] { return c.language; });
    EXPECT_EQ(appeal.FetchImageNameByLanguage(c.position), c.picture);
  }
}

TEST_F(HomeNoticeRecordTest, TheCampaignIsThereEvenWhenTheAnswerHasNone) {
  auto none = Decode<HomeNotice::Response>(R"({"Badge": [{"presentCount": 3}]})");
  EXPECT_FALSE(none->Campaign.Privilege.HasMovie());
  EXPECT_EQ(none->Campaign.Privilege.GetMovie().id, 0);
  EXPECT_TRUE(none->Campaign.Privilege.GetMovie().fileName.empty());
  EXPECT_FALSE(none->Campaign.Challenge.HasBoard());
  EXPECT_EQ(none->Campaign.Challenge.GetBoardManager().id, 0);
  EXPECT_FALSE(none->Banner) << "lists the answer leaves out stay absent";

  auto empty = Decode<HomeNotice::Response>(R"({"Campaign": {"Privilege": {"Movie": []}}})");
  EXPECT_TRUE(empty->Campaign.Privilege.Movie);
  EXPECT_FALSE(empty->Campaign.Privilege.HasMovie());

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
  const HomeNotice::Response& response = *notice->Response();
  ASSERT_TRUE(response.Badge);
  ASSERT_EQ(response.Badge->size(), 1u);
  // The count takes in the scheduled presents that arrive with it.
  ASSERT_TRUE(SendAndWait(*Create<API::UserInfoRequest>()));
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
