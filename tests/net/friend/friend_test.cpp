// Friends: the gift merges (the only ones of these endpoints), and requests,
// gifts and removals between two players of the local server.
#include "net/endpoints/friend/friend_requests.h"

#include "tests/net/endpoint_test_support.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Player::UserData;
namespace json = boost::json;

// Starts each test with 30 of item 2 and 1 of item 7, numbers the answers below then raise, lower
// or leave alone.
class FriendMergeTest : public NetTests::MergeTest {
 protected:
  void SetUp() override {
    UserData::set_Item({Player::UserItem{1, 2, 30}, Player::UserItem{2, 7, 1}});
    UserData::set_nickName(std::string("before"));
    UserData::set_experience(10);
    // The base setup runs last, when the store is already filled.
    MergeTest::SetUp();
  }

  // Returns -1 when the store has no row for the item, which keeps a removed row apart from one
  // that stands at 0.
  static std::int32_t Number(std::int32_t itemId) {
    for (const auto& item : UserData::Item()) {
      if (item.itemId == itemId) return item.number;
    }
    return -1;
  }
};

// The two ways of sending share a response template but differ in the counter type: a gift to one
// friend names its target in targetDetail, a gift to all in targetId.
TEST_F(FriendMergeTest, GiftSendAnswersReadTheirOwnCounterKeyAndMergeTheRewards) {
  auto byId = Decode<Friends::GiftSendResponse<Friends::DetailCounter>>(R"({"User": {
      "Friend": [{"id": 3, "targetPlayerId": "100000009", "status": 3}],
      "Counter": [{"id": 1, "targetType": 2, "targetDetail": "100000009", "count": 1}],
      "Item": [{"id": 1, "itemId": 2, "number": 40}]}})");
  EXPECT_EQ(byId->User.Counter.at(0).targetDetail, "100000009");
  auto all = Decode<Friends::GiftSendResponse<Friends::Counter>>(
      R"({"User": {"Counter": [{"id": 1, "targetId": "all", "count": 4}], "Item": [{"id": 1, "itemId": 2, "number": 80}]}})");
  EXPECT_EQ(all->User.Counter.at(0).targetId, "all");

  // Item numbers in an answer are new totals, not gains: 30 becomes 40 and then 80, where adding
  // would give 70 and 150.
  byId->User.UpdateToUserData();
  EXPECT_EQ(Number(2), 40);
  all->User.UpdateToUserData();
  EXPECT_EQ(Number(2), 80);
  // Both merges together count as a single notification.
  EXPECT_EQ(NotificationsAfter(), 1);
}

TEST_F(FriendMergeTest, AGiftReceiptSetsTheScalarsAndOnlyTheItems) {
  struct Case {
    const char* name;
    const char* json;
    std::int32_t points;  // item 2 afterwards
    std::int32_t seven;   // item 7 afterwards (-1: removed)
  };
  // The first answer also carries a card, so the card check has something to catch. The second has
  // no item list, which must leave 30 and 1 untouched rather than empty the items.
  const Case cases[] = {
      {"items raised and lowered to 0", R"({"User": {"nickName": "after", "experience": 20,
          "Item": [{"id": 1, "itemId": 2, "number": 50}, {"id": 2, "itemId": 7, "number": 0}],
          "Card": [{"id": 5, "masterId": 1}]}})",
       50, -1},
      {"no item list", R"({"User": {"nickName": "after", "experience": 20}})", 30, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp once per test, not per case. Without this call the second case
    // would start from 50 and a missing item 7.
    SetUp();
    Friends::MergeGiftReceive(*Decode<Friends::GiftReceiveResponse>(c.json));
    EXPECT_EQ(UserData::nickName(), "after");
    EXPECT_EQ(UserData::experience(), 20);
    EXPECT_EQ(Number(2), c.points);
    // A number of 0 removes the row here, so Number answers -1.
    EXPECT_EQ(Number(7), c.seven);
    EXPECT_TRUE(UserData::Card().empty()) << "no other table of the record is merged";
  }
}

class FriendExchangeTest : public NetTests::EndpointTest {
 protected:
  // Another player the server holds, and this device's player.
  void TwoPlayers() {
    // The order matters: playerID() names the player logged in last, so the first id must be read
    // before the second registration. The requests of the tests then go out as "me".
    RegisterAndLogin();
    other = Game::VelmoSaveData::playerID();
    RegisterAndLogin();
    me = Game::VelmoSaveData::playerID();
  }

  // Reads the friend rows from the server's state, not from the client's store, so a test can
  // check the side of the player who is not logged in. An unknown player or one without "Friends"
  // gives an empty array.
  json::array ServerRows(const std::string& playerId) const {
    std::optional<Server::Player> player = server->Players().Find(playerId);
    const json::value* rows = player ? player->state.if_contains("Friends") : nullptr;
    return rows != nullptr ? rows->as_array() : json::array();
  }

  std::string other, me;
};

// Follows one pair of rows through the whole life of a friendship. Status 1 marks a request sent,
// 2 a request received and 3 a friendship, and each side holds its own row.
TEST_F(FriendExchangeTest, ARequestAcceptedBecomesAFriendshipOnBothSides) {
  TwoPlayers();
  auto found = Send<FriendSearchIdRequest>(Friends::ValuePost{other});
  ASSERT_EQ(found->Response()->Profile.size(), 1u);
  EXPECT_EQ(found->Response()->Profile[0].nickName, "Mio");
  // An id nobody has is still a successful answer, with an empty list.
  auto nobody = Send<FriendSearchIdRequest>(Friends::ValuePost{"999999999"});
  EXPECT_TRUE(nobody->Response()->Profile.empty());

  auto request = Send<FriendRegisterRequest>(Friends::IdPost{other});
  EXPECT_EQ(LastPost("friend/register"), (json::value{{"id", other}}));
  ASSERT_EQ(request->Response()->User.Friend.size(), 1u);
  EXPECT_EQ(request->Response()->User.Friend[0].status, 1);
  ASSERT_EQ(ServerRows(other).size(), 1u);
  EXPECT_EQ(ServerRows(other)[0].at("status"), 2);

  // As if the other player had asked first: this side holds the request
  // received, and accepts it.
  for (const std::string& id : {me, other}) {
    // This is a copy, so the edit reaches the server only through Put. Row 0 is the right one
    // because each player has just this one row.
    Server::Player player = *server->Players().Find(id);
    // Swaps the two sides: "me" goes from 1 to 2 and the other player from 2 to 1, since accepting
    // needs a received request.
    player.state["Friends"].as_array()[0].as_object()["status"] = id == me ? 2 : 1;
    server->Players().Put(player);
  }
  auto accepted = Send<FriendAcceptRequest>(Friends::IdsPost{{other}});
  ASSERT_EQ(accepted->Response()->User.Friend.size(), 1u);
  EXPECT_EQ(accepted->Response()->User.Friend[0].status, 3);
  EXPECT_EQ(ServerRows(other)[0].at("status"), 3);
  EXPECT_FALSE(ServerRows(other)[0].at("establishedAt").as_string().empty());

  auto gift = Send<FriendGiftSendIdRequest>(Friends::IdPost{other});
  ASSERT_EQ(gift->Response()->User.Friend.size(), 1u);
  EXPECT_EQ(gift->Response()->User.Counter.at(0).targetDetail, other);
  ASSERT_EQ(UserData::Item().size(), 1u) << "friend points for sending";
  EXPECT_EQ(UserData::Item()[0].number, 10);
  // Sending to all finds nobody left, as the only friend already had today's gift, so the points
  // stay at 10 instead of reaching 20.
  auto again = Send<FriendGiftSendAllRequest>(Networking::API::NullPost{});
  EXPECT_TRUE(again->Response()->User.Friend.empty()) << "one gift a day";
  EXPECT_EQ(UserData::Item()[0].number, 10);

  auto history = Send<FriendActivityGiftRequest>(Networking::API::NullPost{});
  ASSERT_EQ(history->Response()->Friend.Activity.Gift.size(), 1u);
  EXPECT_EQ(history->Response()->Friend.Activity.Gift[0].sends.Profile.at(0).playerId, other);

  auto released = Send<FriendReleaseRequest>(Friends::IdPost{other});
  ASSERT_EQ(released->Response()->deletedIds.size(), 1u);
  // A release by one player removes the rows of both.
  EXPECT_TRUE(ServerRows(other).empty());
  EXPECT_TRUE(ServerRows(me).empty());
}

TEST_F(FriendExchangeTest, WaitingGiftsAreReceivedIntoTheItemsAndTheScalars) {
  TwoPlayers();
  Server::Player player = *server->Players().Find(me);
  // Sets the waiting gifts directly instead of having another player send them. The two gifts turn
  // into 20 of item 2.
  player.state["friendGiftsWaiting"] = 2;
  server->Players().Put(player);
  auto receive = Send<FriendGiftReceiveRequest>(Networking::API::NullPost{});
  ASSERT_EQ(UserData::Item().size(), 1u);
  EXPECT_EQ(UserData::Item()[0].itemId, 2);
  EXPECT_EQ(UserData::Item()[0].number, 20);
  // A missing time and an empty one both fail this check.
  EXPECT_FALSE(UserData::friendGiftReceivedAt().value_or("").empty());
  EXPECT_EQ(UserData::nickName(), "Mio");
}

TEST_F(FriendExchangeTest, ACancelledRequestLeavesBothSides) {
  TwoPlayers();
  Send<FriendRegisterRequest>(Friends::IdPost{other});
  auto cancel = Send<FriendCancelRequest>(Friends::IdsPost{{other}});
  // The ids go out as a list even for a single player.
  EXPECT_EQ(LastPost("friend/cancel"), (json::value{{"ids", json::array{json::value(other)}}}));
  EXPECT_EQ(cancel->Response()->deletedIds.size(), 1u);
  EXPECT_TRUE(ServerRows(other).empty());
  // The other side was checked in the server's state; this asks the server for the player's own
  // list.
  auto content = Send<FriendContentRequest>(Networking::API::NullPost{});
  EXPECT_TRUE(content->Response()->User.Friend.empty());
}

}  // namespace
}  // namespace Velmo::API
