// The deck, costume, emblem and name-check endpoints: absent lists against
// empty ones, change marks, and exchanges against the local server.
#include <gtest/gtest.h>

#include "framework/game/velmo_save_data.h"
#include "net/endpoints/deck/setting_requests.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"

namespace Velmo::EndpointTests {
namespace {

using namespace API;
using Player::UserData;

// Seeds one lesson deck and two work decks, so the two lists differ in size and a merge that
// touches the wrong list shows in the counts.
class SettingMergeTest : public MergeTest {
 protected:
  void SetUp() override {
    MergeTest::SetUp();
    Player::LessonDeck lesson;
    lesson.deckNo = 1;
    Player::WorkDeck work;
    work.deckNo = 1;
    UserData::Deck().Lesson = {lesson};
    UserData::Deck().Work = {work, work};
  }
};

TEST_F(SettingMergeTest, ADeckSaveReplacesTheListsItCarriesAndNothingElse) {
  struct Case {
    const char* name;
    const char* answer;
    std::size_t lessons;
    std::size_t works;
  };
  // A list the answer carries replaces the stored one whole: 1 lesson and 2 works become 2 and 1.
  // An empty list clears to 0, while an absent or null one leaves the seeded counts.
  const Case cases[] = {
      {"both lists", R"({"User": {"Deck": {"Lesson": [{"deckNo": 2}, {"deckNo": 3}], "Work": [{"deckNo": 4}]}}})", 2,
       1},
      {"empty lesson list", R"({"User": {"Deck": {"Lesson": []}}})", 0, 2},
      {"no lists", R"({"User": {"Deck": {}}})", 1, 2},
      {"no user", "{}", 1, 2},
      {"null work list", R"({"User": {"Deck": {"Work": null}}})", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run again by hand because the framework calls it once per test, and each row must start from
    // the seeded decks rather than from the previous row's result.
    SetUp();
    notifications = 0;
    MergeAnswer<DeckSaveRequest>(c.answer);
    Settle();
    EXPECT_EQ(UserData::Deck().Lesson.size(), c.lessons);
    EXPECT_EQ(UserData::Deck().Work.size(), c.works);
    // Replacing deck lists raises no notification, unlike a changed costume.
    EXPECT_EQ(notifications, 0);
  }
}

TEST_F(SettingMergeTest, SpecialWorkDecksOfTheAnswerAreNeverStored) {
  // Reset first, so that the null lookup below speaks for this answer and not for an earlier
  // event.
  UserData::Event() = Logic::Event();
  MergeAnswer<DeckSaveRequest>(R"({"User": {"Deck": {"SpecialWork": [{"deckNo": 1, "charaId": 4}]}}})");
  // Still the two seeded decks: the special deck must not land in the ordinary work list either.
  EXPECT_EQ(UserData::Deck().Work.size(), 2u);
  EXPECT_EQ(UserData::Event().GetSpecialWorkDeck(1), nullptr);
}

TEST_F(SettingMergeTest, TheCostumeMarksOnlyAChange) {
  UserData::set_costumeId(4);
  // Settles before the counter is zeroed, so a notification raised by the setter itself is not
  // counted against the merge.
  Settle();
  notifications = 0;
  MergeAnswer<CostumeChangeRequest>(R"({"User": {"costumeId": 4}})");
  Settle();
  EXPECT_EQ(notifications, 0);
  MergeAnswer<CostumeChangeRequest>(R"({"User": {"costumeId": 5}})");
  Settle();
  EXPECT_EQ(UserData::costumeId(), 5);
  // One in total: the answer repeating 4 added none, the change from 4 to 5 added one.
  EXPECT_EQ(notifications, 1);
}

TEST_F(SettingMergeTest, EmblemsAreReplacedByAListAndKeptWithoutOne) {
  UserData::set_Emblem({Player::UserEmblem{1, 10, true}, Player::UserEmblem{2, 20, false}});
  MergeAnswer<EmblemSaveRequest>(R"({"User": {}})");
  EXPECT_EQ(UserData::Emblem().size(), 2u);
  // The single incoming row drops emblem 1 and turns isSet of emblem 2 from false to true.
  MergeAnswer<EmblemSaveRequest>(R"({"User": {"Emblem": [{"id": 2, "masterId": 20, "isSet": true}]}})");
  ASSERT_EQ(UserData::Emblem().size(), 1u);
  EXPECT_TRUE(UserData::Emblem()[0].isSet);
}

using SettingExchangeTest = ExchangeTest;

TEST_F(SettingExchangeTest, ASavedDeckIsKeptAndShownOnTheProfile) {
  RegisterAndLogin();
  auto& api = Game::APIManager::instance();
  auto save = api.CreateRequest<DeckSaveRequest>();
  ASSERT_TRUE(save);
  DeckSavePost post;
  Player::WorkDeck deck;
  deck.deckNo = 3;
  deck.name = std::string("front");
  post.Work = {deck};
  save->SetData(post);
  ASSERT_TRUE(SendAndWait(*save));
  const boost::json::value sent = LastPost("deck/save");
  EXPECT_EQ(sent.at("Work").at(0).at("deckNo"), 3);
  // Lesson was never set in the post, yet it is sent as an empty array and not left out.
  EXPECT_TRUE(sent.at("Lesson").as_array().empty());
  ASSERT_EQ(UserData::Deck().Work.size(), 1u);
  EXPECT_EQ(UserData::Deck().Work[0].name, "front");

  auto profile = api.CreateRequest<DeckProfileRequest>();
  ASSERT_TRUE(profile);
  DeckProfilePost who;
  // The player asks for its own profile by the id in the save data, so the login has to come
  // first.
  who.playerId = Game::VelmoSaveData::immutableData().playerID;
  profile->SetData(who);
  ASSERT_TRUE(SendAndWait(*profile));
  EXPECT_EQ(LastPost("deck/profile").at("eventId"), 0);
  ASSERT_EQ(profile->Response()->User.Deck.Work.size(), 1u);
  EXPECT_EQ(profile->Response()->User.Deck.Work[0].deckNo, 3);

  // The same request object is sent again with new data; an unknown player id makes the exchange
  // fail.
  who.playerId = "nobody";
  profile->SetData(who);
  EXPECT_FALSE(SendAndWait(*profile));
}

TEST_F(SettingExchangeTest, ANameCheckPassesWithoutASignatureOrAPlayer) {
  // Created without player id and session key, which is why this test never registers or logs in.
  auto check = Game::APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<CheckNameRequest>();
  ASSERT_TRUE(check);
  check->SetData(CheckNamePost{"Mio", "Sato", "Mio"});
  ASSERT_TRUE(SendAndWait(*check));
  const auto records = LogFor("check/name");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].responseSigned);
  EXPECT_TRUE(check->Response()->ValidationCheck);

  // Empty names come back as an error result, so the failure is read from the error and not from
  // ValidationCheck.
  check->SetData(CheckNamePost{"", "", ""});
  std::optional<Networking::API::APIErrorResponseData> error;
  EXPECT_FALSE(SendAndWait(*check, &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->result, 100001);
}

}  // namespace
}  // namespace Velmo::EndpointTests
