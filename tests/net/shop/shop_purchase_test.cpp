// Purchases and medal exchanges against the local server: what is taken
// and given is what the shop tables say, and a limit reached is refused
// with nothing taken.
#include "framework/game/velmo_save_data.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/item/item_requests.h"
#include "net/endpoints/shop/shop_requests.h"
#include "player/logic/currency.h"
#include "tests/net/endpoint_test_support.h"
#include "tests/server/held_items.h"

namespace Velmo::API {
namespace {

using Player::UserData;

std::int32_t ItemCount(std::int32_t itemId) {
  for (const auto& item : UserData::Item()) {
    if (item.itemId == itemId) return item.number;
  }
  return 0;
}

std::int64_t TableInt(const Server::MasterTables& masters, const std::string& table, std::int64_t id,
                      const char* field) {
  const boost::json::object* row = masters.Find(table, id);
  EXPECT_NE(row, nullptr) << table << " " << id;
  return row ? row->at(field).to_number<std::int64_t>() : 0;
}

class ShopPurchaseTest : public NetTests::EndpointTest {};

TEST_F(ShopPurchaseTest, AnItemCostsTheTablesPriceAndGivesItsRewardUpToItsLimit) {
  LoginWithFixture();
  const auto& masters = server->Masters();
  const std::int64_t price = TableInt(masters, "shop/item", 1, "price");
  const std::int64_t rewardId = TableInt(masters, "shop/item", 1, "rewardId");
  const auto itemId = static_cast<std::int32_t>(TableInt(masters, "reward", rewardId, "masterId"));
  const std::int64_t quantity = TableInt(masters, "reward", rewardId, "quantity");
  const std::int32_t diamonds = Logic::TotalDiamond();
  const std::int32_t held = ItemCount(itemId);

  SendPost<ShopItemBuyRequest>(ShopItemBuyPost{1, 2});
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - 2 * price);
  EXPECT_EQ(ItemCount(itemId), held + 2 * quantity);
  auto history = SendBare<HistoryCurrencyRequest>();
  ASSERT_TRUE(history && history->Response());
  const auto& rows = history->Response()->User.History.Currency;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().paid + rows.back().free, -2 * price);

  // One piece past what the client offers (the item's upper limit less
  // the number held) is refused before anything is paid.
  const auto remaining = static_cast<std::int32_t>(TableInt(masters, "item", itemId, "upperLimit") - ItemCount(itemId));
  const std::int32_t before = Logic::TotalDiamond();
  SendPost<ShopItemBuyRequest>(ShopItemBuyPost{1, remaining + 1}, false);
  EXPECT_EQ(Logic::TotalDiamond(), before);
  EXPECT_EQ(ItemCount(itemId), held + 2 * quantity);
}

// The fixture's card box stands at (or above) the inventory's upper limit.
TEST_F(ShopPurchaseTest, AnExtensionPastTheBoxLimitIsRefusedWithNothingTaken) {
  LoginWithFixture();
  const auto& masters = server->Masters();
  const std::int32_t capacity = UserData::data().card;
  ASSERT_GE(capacity, TableInt(masters, "inventory", TableInt(masters, "shop/inventory", 1, "masterId"), "upperLimit"));
  const std::int32_t diamonds = Logic::TotalDiamond();
  SendPost<ShopInventoryBuyRequest>(ShopInventoryBuyPost{1, 1}, false);
  EXPECT_EQ(UserData::data().card, capacity);
  EXPECT_EQ(Logic::TotalDiamond(), diamonds);
}

// Detail 4 of exchange 1 can be traded once.
TEST_F(ShopPurchaseTest, AnExchangeTakesItsCostInMedalsAndStopsAtItsLimit) {
  LoginWithFixture();
  const auto& masters = server->Masters();
  const auto medal = static_cast<std::int32_t>(TableInt(masters, "shop/exchange", 1, "itemId"));
  const std::int64_t cost = TableInt(masters, "shop/exchange/detail/1", 4, "cost");
  ASSERT_EQ(TableInt(masters, "shop/exchange/detail/1", 4, "upperLimit"), 1);
  // Medals for two trades, given in the server's record.
  std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
  ASSERT_TRUE(player);
  ServerTests::SetHeldItem(player->state.at("User").as_object(), medal, 2 * cost);
  server->Players().Put(*player);
  auto info = Create<UserInfoRequest>();
  ASSERT_TRUE(info && SendAndWait(*info));
  const std::int32_t medals = ItemCount(medal);
  ASSERT_EQ(medals, 2 * cost);

  SendPost<ShopExchangeTradeRequest>(ShopExchangeTradePost{1, 4});
  EXPECT_EQ(ItemCount(medal), medals - cost);
  ASSERT_TRUE(UserData::Shop().Exchange.size() >= 1);
  SendPost<ShopExchangeTradeRequest>(ShopExchangeTradePost{1, 4}, false);
  EXPECT_EQ(ItemCount(medal), medals - cost) << "nothing taken past the limit";
}

}  // namespace
}  // namespace Velmo::API
