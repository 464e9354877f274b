// The shop endpoints: the fields each answer adds to the reward merge, and
// purchases against the local server.
#include <gtest/gtest.h>

#include "net/endpoints/shop/shop_requests.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"

namespace Velmo::EndpointTests {
namespace {

using namespace API;
using Player::UserData;

using ShopMergeTest = MergeTest;

TEST_F(ShopMergeTest, AnExchangeUpdatesItsCountersAndWithoutThemStillMergesTheRewards) {
  // Shares its id with the first incoming counter, so that row goes from 2 to 3 times in place
  // while id 2 is appended.
  UserData::Shop().Exchange = {Player::Exchange{1, 10, 100, 2}};
  MergeAnswer<ShopExchangeTradeRequest>(R"({"User": {
      "Shop": {"Exchange": [{"id": 1, "shopExchangeId": 10, "shopExchangeDetailId": 100, "times": 3},
                            {"id": 2, "shopExchangeId": 10, "shopExchangeDetailId": 101, "times": 1}]},
      "Item": [{"id": 4, "itemId": 40, "number": 1}]}})");
  ASSERT_EQ(UserData::Shop().Exchange.size(), 2u);
  EXPECT_EQ(UserData::Shop().Exchange[0].times, 3);
  // With no Shop in the answer both counters stay, and the item row with id 4 is updated from 1 to
  // 2 instead of being added a second time.
  MergeAnswer<ShopExchangeTradeRequest>(R"({"User": {"Item": [{"id": 4, "itemId": 40, "number": 2}]}})");
  EXPECT_EQ(UserData::Shop().Exchange.size(), 2u);
  ASSERT_EQ(UserData::Item().size(), 1u);
  EXPECT_EQ(UserData::Item()[0].number, 2);
}

TEST_F(ShopMergeTest, AnInventoryPurchaseStoresTheCapacityEvenWhenSmaller) {
  // Starts above the answer's value: the capacity is assigned as it comes, neither added to nor
  // kept at the larger of the two.
  UserData::set_card(300);
  MergeAnswer<ShopInventoryBuyRequest>(R"({"User": {"card": 120}})");
  EXPECT_EQ(UserData::card(), 120);
}

TEST_F(ShopMergeTest, APointPurchaseSetsTheStocksAndTimesThenTheRewards) {
  // A stock of 1 beforehand tells an assignment from a sum: the result must be 30, not 31.
  UserData::set_lpStock(1);
  MergeAnswer<ShopPointBuyRequest>(R"({"User": {"lpRecoveryAt": "2024-04-01 12:00:00", "apRecoveryAt": "",
      "lpStock": 30, "apStock": 7, "Currency": [{"id": 1, "masterId": 1, "paid": 5, "free": 0}]}})");
  EXPECT_EQ(UserData::lpStock(), 30);
  EXPECT_EQ(UserData::apStock(), 7);
  EXPECT_EQ(UserData::lpRecoveryAt(), "2024-04-01 12:00:00");
  // An empty recovery time in the answer is stored as an empty string.
  EXPECT_EQ(UserData::apRecoveryAt(), "");
  ASSERT_EQ(UserData::Currency().size(), 1u);
  EXPECT_EQ(UserData::Currency()[0].paid, 5);
}

using ShopExchangeTest = ExchangeTest;

// Shop item 1 gives five of item 11 a piece; exchange 1 trades medals
// (item 3); shop costume 1 is costume 2.
TEST_F(ShopExchangeTest, PurchasesReachTheStoreAndTheServer) {
  // Restarted before registering, so that the player is created on the server the purchases go to.
  RestartServer(Server::GameServerOptions::Defaults());
  RegisterAndLogin();
  EditServerUser([](boost::json::object& user) {
    // Both lists are replaced outright, so the row counts below do not depend on what registration
    // grants. The 5000 pay for the item and the costume, the 500 for the two trades.
    user["Currency"] = boost::json::array{boost::json::object{{"id", 1}, {"masterId", 1}, {"paid", 0}, {"free", 5000}}};
    user["Item"] = boost::json::array{boost::json::object{{"id", 1}, {"itemId", 3}, {"number", 500}}};
  });
  auto& api = Game::APIManager::instance();
  auto item = api.CreateRequest<ShopItemBuyRequest>();
  ASSERT_TRUE(item);
  item->SetData(ShopItemBuyPost{1, 3});
  ASSERT_TRUE(SendAndWait(*item));
  EXPECT_EQ(LastPost("shop/item/buy"), (boost::json::object{{"shopItemId", 1}, {"number", 3}}));
  ASSERT_EQ(UserData::Item().size(), 2u);
  EXPECT_EQ(UserData::Item()[1].itemId, 11);
  // Three pieces of shop item 1 at five each make 15, in a row of their own beside the medals.
  EXPECT_EQ(UserData::Item()[1].number, 15);

  auto trade = api.CreateRequest<ShopExchangeTradeRequest>();
  ASSERT_TRUE(trade);
  trade->SetData(ShopExchangeTradePost{1, 2});
  ASSERT_TRUE(SendAndWait(*trade));
  ASSERT_TRUE(SendAndWait(*trade));  // the same request again
  // Both trades name the same exchange and detail, so they share one counter that stands at 2, in
  // the store and in the server's record alike.
  ASSERT_EQ(UserData::Shop().Exchange.size(), 1u);
  EXPECT_EQ(UserData::Shop().Exchange[0].times, 2);
  EXPECT_EQ(ServerUser().at("Shop").at("Exchange").at(0).at("times"), 2);

  auto costume = api.CreateRequest<ShopCostumeBuyRequest>();
  ASSERT_TRUE(costume);
  costume->SetData(ShopCostumeBuyPost{1});
  ASSERT_TRUE(SendAndWait(*costume));
  ASSERT_EQ(UserData::Costume().size(), 1u);
  EXPECT_EQ(UserData::Costume()[0].masterId, 2);
  // A costume is bought once; the second purchase fails and adds nothing.
  EXPECT_FALSE(SendAndWait(*costume));
  EXPECT_EQ(UserData::Costume().size(), 1u);
}

// The fixture player owns items, exchange counters and costumes with row
// ids of their own: purchases move those rows and add none.
TEST_F(ShopExchangeTest, PurchasesOnAFixturePlayerMoveItsOwnRows) {
  LoginWithFixture();
  // Rows of its own for what the purchases pay with and give, and a card
  // box below the table's upper limit.
  EditServerUser([](boost::json::object& user) {
    // as_array needs Item to be an array already and does not create one, so this edit relies on
    // the fixture's record.
    user["Item"].as_array().push_back(boost::json::object{{"id", 2998}, {"itemId", 3}, {"number", 500}});
    user["Item"].as_array().push_back(boost::json::object{{"id", 2999}, {"itemId", 11}, {"number", 1}});
    user["card"] = 300;
  });
  auto& api = Game::APIManager::instance();
  // The pointer leads into the store's own list and may dangle once a merge changes that list, so
  // the row is looked up again after the purchase instead of being kept.
  const auto itemRow = [](std::int32_t itemId) -> const Player::UserItem* {
    for (const auto& item : UserData::Item()) {
      if (item.itemId == itemId) return &item;
    }
    return nullptr;
  };
  ASSERT_NE(itemRow(11), nullptr);
  // A copy, so the id and number from before the purchase remain for comparison.
  const Player::UserItem item = *itemRow(11);
  const std::size_t items = UserData::Item().size();
  auto buy = api.CreateRequest<ShopItemBuyRequest>();
  ASSERT_TRUE(buy);
  buy->SetData(ShopItemBuyPost{1, 2});
  ASSERT_TRUE(SendAndWait(*buy));
  // The goods land on the row already held: the list keeps its length, the row keeps its id, and
  // two pieces at five each add 10.
  EXPECT_EQ(UserData::Item().size(), items);
  ASSERT_NE(itemRow(11), nullptr);
  EXPECT_EQ(itemRow(11)->id, item.id);
  EXPECT_EQ(itemRow(11)->number, item.number + 10);

  // Guards index 1 below. Trading on the second counter rather than the first would expose a merge
  // or a server that just moves the first row.
  ASSERT_GE(UserData::Shop().Exchange.size(), 2u);
  // Copied before the trade, since the merge changes the stored counter that it is compared with.
  const Player::Exchange counter = UserData::Shop().Exchange[1];
  const std::size_t counters = UserData::Shop().Exchange.size();
  auto trade = api.CreateRequest<ShopExchangeTradeRequest>();
  ASSERT_TRUE(trade);
  trade->SetData(ShopExchangeTradePost{counter.shopExchangeId, counter.shopExchangeDetailId});
  ASSERT_TRUE(SendAndWait(*trade));
  ASSERT_EQ(UserData::Shop().Exchange.size(), counters);
  EXPECT_EQ(UserData::Shop().Exchange[1].id, counter.id);
  EXPECT_EQ(UserData::Shop().Exchange[1].times, counter.times + 1);

  const std::size_t costumes = UserData::Costume().size();
  auto owned = api.CreateRequest<ShopCostumeBuyRequest>();
  ASSERT_TRUE(owned);
  owned->SetData(ShopCostumeBuyPost{1});  // costume 2
  // A refused purchase must leave the costume list as long as it was.
  EXPECT_FALSE(SendAndWait(*owned)) << "the fixture owns that costume";
  EXPECT_EQ(UserData::Costume().size(), costumes);

  // Read before the purchase; only growth is checked, because the size of the extension comes from
  // the shop's table.
  const std::int32_t capacity = UserData::card();
  auto inventory = api.CreateRequest<ShopInventoryBuyRequest>();
  ASSERT_TRUE(inventory);
  inventory->SetData(ShopInventoryBuyPost{1, 1});
  ASSERT_TRUE(SendAndWait(*inventory));
  EXPECT_GT(UserData::card(), capacity);

  // The server holds the rows the store holds.
  const boost::json::object server = ServerUser();
  // The counts were taken before the purchases, so a row that the server added but the store did
  // not would show here.
  EXPECT_EQ(server.at("Item").as_array().size(), items);
  EXPECT_EQ(server.at("Shop").at("Exchange").as_array().size(), counters);
  EXPECT_EQ(server.at("card"), UserData::card());
}

}  // namespace
}  // namespace Velmo::EndpointTests
