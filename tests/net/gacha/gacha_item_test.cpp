// Gachas, the diamond history, items and point recovery: the merges over
// fixture answers, then draws and refills against the local server.
#include "net/endpoints/gacha/gacha_requests.h"
#include "net/endpoints/item/item_requests.h"

#include "framework/game/velmo_save_data.h"
#include "net/endpoints/user_info_request.h"
#include "tests/net/endpoint_test_support.h"
#include "tests/server/held_items.h"

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Player::UserData;

// Checks what gacha and item answers leave in the static user store. The merge cases hand decoded
// JSON straight to the merge functions and then read back the store and a notification counter,
// starting from the rows that SetUp seeds. The exchange cases log in against the local server,
// note the store's values, send a request and compare the difference. Because the store is shared
// static state, the seeding or the login has to come before the readings a case relies on.
class GachaMergeTest : public NetTests::MergeTest {
 protected:
  void SetUp() override {
    Player::UserGacha gacha;
    // Gacha 1 has two count rows, one for each draw option; row 1 starts at 4 draws and row 2 at
    // none.
    gacha.Count = {Player::UserGachaCount{1, 1, 1, 4, ""}, Player::UserGachaCount{2, 1, 2, 0, ""}};
    UserData::set_Gacha(gacha);
    UserData::set_Ticket({Player::UserTicket{31, 1, ""}, Player::UserTicket{32, 1, ""}, Player::UserTicket{33, 2, ""}});
    UserData::set_Card({Player::Card{11, 1}});
    // Row ids (2000, 2001) and item ids (101, 102) differ on purpose of the checks: a merge that
    // matched on the wrong key would show.
    UserData::set_Item({Player::UserItem{2000, 101, 3}, Player::UserItem{2001, 102, 5}});
    // The base set-up runs after the seeds. The first info case expects 0 notifications, so the
    // seeding itself must not be counted.
    MergeTest::SetUp();
  }
};

TEST_F(GachaMergeTest, InfoReplacesTheDrawCountsWholeWheneverItCarriesThem) {
  Gacha::MergeInfo(*Decode<Gacha::InfoResponse>(R"({"Gacha": [{"id": 1, "name": "A"}]})"));
  EXPECT_EQ(UserData::Gacha().Count.size(), 2u);
  EXPECT_EQ(NotificationsAfter(), 0) << "no draw counts, no change";

  // This is seeded row 1 unchanged and without row 2. The size falling from 2 to 1 shows that the
  // list is replaced, not merged by id.
  const char* same =
      R"({"User": {"Gacha": {"Count": [{"id": 1, "masterId": 1, "gachaDetailId": 1, "drawCount": 4}]}}})";
  Gacha::MergeInfo(*Decode<Gacha::InfoResponse>(same));
  ASSERT_EQ(UserData::Gacha().Count.size(), 1u);
  EXPECT_EQ(NotificationsAfter(), 1);
  Gacha::MergeInfo(*Decode<Gacha::InfoResponse>(same));
  EXPECT_EQ(NotificationsAfter(), 2) << "the same contents still count as a new record";
}

TEST_F(GachaMergeTest, ADrawMergesRewardsCountsAndConsumedTicketsEachOnlyWhenPresent) {
  struct Case {
    const char* name;
    const char* json;
    std::size_t counts;
    std::int32_t firstDrawCount;
    std::size_t tickets;
  };
  // In the first case row 1 goes from 4 to 5 and row 3 is new, so two rows become three; tickets
  // 31 and 33 leave, 99 matches nothing, and only 32 remains. Unlike an info answer, a draw keeps
  // the rows it does not name: the last case sends only row 2, and row 1 still reads 4.
  const Case cases[] = {
      {"everything", R"({"User": {"Card": [{"id": 12, "masterId": 5}],
          "Gacha": {"Count": [{"id": 1, "masterId": 1, "gachaDetailId": 1, "drawCount": 5},
                              {"id": 3, "masterId": 2, "gachaDetailId": 7, "drawCount": 1}]}},
          "DeletedUserTicketIds": [31, 33, 99]})",
       3, 5, 1},
      {"no gacha record", R"({"User": {"Card": [{"id": 12, "masterId": 5}]}, "DeletedUserTicketIds": [32]})", 2, 4, 2},
      {"no ticket list", R"({"User": {"Card": [{"id": 12, "masterId": 5}],
          "Gacha": {"Count": [{"id": 2, "masterId": 1, "gachaDetailId": 2, "drawCount": 1}]}}})",
       2, 4, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reseeds the store for each case, since the first one leaves a single ticket and changed
    // counts behind.
    SetUp();
    notifications = 0;
    Gacha::MergeDraw(*Decode<Gacha::DrawResponse>(c.json));
    EXPECT_EQ(UserData::Card().size(), 2u);
    EXPECT_EQ(UserData::Gacha().Count.size(), c.counts);
    EXPECT_EQ(UserData::Gacha().Count[0].drawCount, c.firstDrawCount);
    EXPECT_EQ(UserData::Ticket().size(), c.tickets);
    // Cards, counts and tickets can all change in one merge, yet it notifies once.
    EXPECT_EQ(NotificationsAfter(), 1);
  }
}

// Row 2000 drops to 0 and goes. Row 2001 takes the number 2 but not the item id 999. Row 7777
// names a held item id, 102, under an unknown row id, so it is neither added nor matched.
TEST_F(GachaMergeTest, ARecoveryMatchesItemRowsByRowIdAndSetsTheStocks) {
  Item::MergeRecovery(*Decode<Item::RecoveryResponse>(R"({"User": {
      "lpRecoveryAt": "2025-03-03 03:03:03", "apRecoveryAt": "2025-03-03 04:04:04", "lpStock": 6, "apStock": 60,
      "Item": [{"id": 2000, "itemId": 101, "number": 0}, {"id": 2001, "itemId": 999, "number": 2},
               {"id": 7777, "itemId": 102, "number": 9}]}})"));
  const auto& items = UserData::Item();
  ASSERT_EQ(items.size(), 1u) << "the used-up row leaves";
  EXPECT_EQ(items[0].id, 2001);
  EXPECT_EQ(items[0].itemId, 102) << "only the number is taken";
  EXPECT_EQ(items[0].number, 2);
  EXPECT_EQ(UserData::lpStock(), 6);
  EXPECT_EQ(UserData::apStock(), 60);
  EXPECT_EQ(UserData::lpRecoveryAt(), "2025-03-03 03:03:03");
  EXPECT_EQ(UserData::apRecoveryAt(), "2025-03-03 04:04:04");
}

class GachaExchangeTest : public NetTests::EndpointTest {
 protected:
  // Counts are kept per draw option, so both ids must match. The result is null when the option
  // has no row yet, and otherwise points into the store, so look it up again after a request.
  static const Player::UserGachaCount* CountOf(std::int32_t gachaId, std::int32_t detailId) {
    for (const auto& count : UserData::Gacha().Count) {
      if (count.masterId == gachaId && count.gachaDetailId == detailId) return &count;
    }
    return nullptr;
  }
  // Searches by item id, not row id; null means the store holds no row of that item.
  static const Player::UserItem* ItemOf(std::int32_t itemId) {
    for (const auto& item : UserData::Item()) {
      if (item.itemId == itemId) return &item;
    }
    return nullptr;
  }
};

// Gacha 3's first draw option takes ticket 1 (the fixture's ticket 93000)
// or 250 diamonds; its second draws ten for 2500 diamonds.
TEST_F(GachaExchangeTest, ATicketDrawRemovesTheTicketAndCountsTheDraw) {
  LoginWithFixture();
  auto info = Create<GachaInfoRequest>();
  ASSERT_TRUE(SendAndWait(*info));
  EXPECT_EQ(info->Response()->Gacha.size(), server->Masters().Rows("gacha").size());
  const std::size_t cards = UserData::Card().size();
  const std::size_t tickets = UserData::Ticket().size();
  // An option never drawn may have no row, which counts as 0 draws.
  const std::int32_t drawn = CountOf(3, 1) != nullptr ? CountOf(3, 1)->drawCount : 0;

  // The last value selects the payment: with 5 a ticket goes, with 1 in the next test diamonds go.
  auto draw = Send<GachaDrawRequest>(Gacha::DrawPost{3, 1, 5});
  EXPECT_EQ(LastPost("gacha/draw"),
            (boost::json::value{{"gachaId", 3}, {"gachaDetailId", 1}, {"consumeRewardTypeId", 5}}));
  EXPECT_EQ(UserData::Card().size(), cards + 1);
  EXPECT_EQ(UserData::Ticket().size(), tickets - 1);
  EXPECT_EQ(UserData::Ticket()[0].id, 93001) << "the first ticket of the kind was used";
  ASSERT_NE(CountOf(3, 1), nullptr);
  EXPECT_EQ(CountOf(3, 1)->drawCount, drawn + 1);
  ASSERT_TRUE(draw->Response()->Reward);
  EXPECT_EQ(draw->Response()->Reward->size(), 1u);
}

TEST_F(GachaExchangeTest, ADiamondDrawIsPaidAndWrittenToTheHistory) {
  LoginWithFixture();
  const std::size_t cards = UserData::Card().size();
  Send<GachaDrawRequest>(Gacha::DrawPost{3, 2, 1});
  EXPECT_EQ(UserData::Card().size(), cards + 10);
  EXPECT_EQ(UserData::Currency()[0].free, 5430 - 2500) << "free diamonds go first";
  EXPECT_EQ(UserData::Currency()[0].paid, 1200);
  ASSERT_NE(CountOf(3, 2), nullptr);

  auto history = Create<HistoryCurrencyRequest>();
  ASSERT_TRUE(SendAndWait(*history));
  const auto& movements = history->Response()->User.History.Currency;
  // Exactly one movement: the ten cards are booked as a single payment, with the signed change and
  // the balance after it, 5430 - 2500 = 2930.
  ASSERT_EQ(movements.size(), 1u);
  EXPECT_EQ(movements[0].free, -2500);
  EXPECT_EQ(movements[0].freeBalance, 2930);

  Send<GachaDrawRequest>(Gacha::DrawPost{3, 9, 1}, false);  // no such draw
  EXPECT_EQ(UserData::Card().size(), cards + 10);
}

// The recovery items are the item table's "Lesson" (11) and "Activity"
// (12) rows, ten points each; a flower (101) is none.
TEST_F(GachaExchangeTest, RecoveryItemsRefillThePointsAndUseUpTheirRows) {
  LoginWithFixture();
  // Find hands back a copy, so the edits below reach the server only through Put, and the client's
  // store only through the user info request after it.
  std::optional<Server::Player> held = server->Players().Find(Game::VelmoSaveData::playerID());
  ASSERT_TRUE(held);
  boost::json::object& user = held->state["User"].as_object();
  ServerTests::SetHeldItem(user, 101, 1);
  ServerTests::SetHeldItem(user, 11, 1);
  ServerTests::SetHeldItem(user, 12, 18);
  ServerTests::SetHeldItem(user, 103, 35);
  server->Players().Put(*held);
  ASSERT_TRUE(SendAndWait(*Create<UserInfoRequest>()));
  StepFrames(1);
  const std::int32_t lp = UserData::lpStock();
  const std::int32_t ap = UserData::apStock();
  Send<RecoveryPointItemRequest>(Item::RecoveryPost{101, 1}, false);
  ASSERT_NE(ItemOf(101), nullptr) << "a flower refills nothing and stays";
  Send<RecoveryPointItemRequest>(Item::RecoveryPost{11, 1});
  EXPECT_EQ(LastPost("recovery/point/item"), (boost::json::value{{"itemId", 11}, {"quantity", 1}}));
  EXPECT_EQ(ItemOf(11), nullptr);
  EXPECT_EQ(UserData::lpStock(), lp + 10);
  // Two of the 18 are used, leaving 16 and adding 2 x 10 = 20 points.
  Send<RecoveryPointItemRequest>(Item::RecoveryPost{12, 2});
  ASSERT_NE(ItemOf(12), nullptr);
  EXPECT_EQ(ItemOf(12)->number, 16);
  EXPECT_EQ(UserData::apStock(), ap + 20);
  // Asking for 17 with 16 held is refused as a whole; nothing is partly used.
  Send<RecoveryPointItemRequest>(Item::RecoveryPost{12, 17}, false);
  EXPECT_EQ(ItemOf(12)->number, 16);

  Send<ItemConsumeRequest>(Item::ConsumePost{103, 5});
  // Starts at -1 so that a missing row fails the check below; the expected rest is 35 - 5 = 30.
  std::int64_t left = -1;
  const boost::json::object after = ServerUser();
  for (const auto& row : after.at("Item").as_array()) {
    if (row.at("itemId") == 103) left = row.at("number").to_number<std::int64_t>();
  }
  EXPECT_EQ(left, 30) << "used in the server's own record";
}

}  // namespace
}  // namespace Velmo::API
