#include "server/handlers/shop_handlers.h"

#include "server/handlers/wallet.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

HandlerResult BadPost(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// Diamonds per piece of the "shop/item" row, its reward per piece.
HandlerResult ItemBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/item", Int(post, "shopItemId"));
  const std::int64_t number = Int(post, "number");
  if (row == nullptr || number < 1) return BadPost("no such purchase");
  // The shop sells an item up to its upper limit less the number held, as
  // the client counts it; a price below 1 is a row the shop cannot sell.
  const json::object* reward = masters.Find("reward", IntOf(*row, "rewardId"));
  if (IntOf(*row, "price") < 1) return BadPost("the item has no price");
  if (reward != nullptr && IntOf(*reward, "rewardTypeId") == Wallet::kRewardItem) {
    const std::int64_t itemId = IntOf(*reward, "masterId");
    const json::object* item = masters.Find("item", itemId);
    const std::int64_t limit = item != nullptr ? IntOf(*item, "upperLimit") : 0;
    if (number > limit - Wallet::ItemCount(User(context), itemId)) return BadPost("the purchase limit is reached");
  }
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price") * number, Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  json::array rewards;
  if (!Wallet::GrantRewardRow(context, masters, IntOf(*row, "rewardId"), number, Wallet::kReasonShop, answer,
                              rewards)) {
    return HandlerResult::Error(ResultCode::kInternalError, "the shop item has no reward");
  }
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"Reward", std::move(rewards)}});
}

// Card slots: `quantity` per purchase of the "shop/inventory" row, never
// past the inventory row's upper limit.
HandlerResult InventoryBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/inventory", Int(post, "shopInventoryId"));
  const std::int64_t number = Int(post, "number");
  if (row == nullptr || number < 1) return BadPost("no such purchase");
  json::object& user = User(context);
  const std::int64_t capacity = IntOf(user, "card") + IntOf(*row, "quantity") * number;
  const json::object* inventory = masters.Find("inventory", IntOf(*row, "masterId"));
  if (inventory != nullptr && capacity > IntOf(*inventory, "upperLimit")) return BadPost("the card box is full");
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price") * number, Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  user["card"] = capacity;
  answer["card"] = capacity;
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

HandlerResult CostumeBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/costume", Int(post, "shopCostumeId"));
  if (row == nullptr) return BadPost("no such costume");
  const json::object* reward = masters.Find("reward", IntOf(*row, "rewardId"));
  if (reward == nullptr) return HandlerResult::Error(ResultCode::kInternalError, "the costume has no reward");
  if (FindBy(ArrayAt(User(context), "Costume"), "masterId", IntOf(*reward, "masterId")) != nullptr) {
    return BadPost("the costume is owned already");
  }
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price"), Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  json::array rewards;
  Wallet::GrantRewardRow(context, masters, IntOf(*row, "rewardId"), 1, Wallet::kReasonShop, answer, rewards);
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"Reward", std::move(rewards)}});
}

// An exchange pays the detail row's cost in the exchange's item and gives
// its reward, up to the row's limit (0: none).
HandlerResult ExchangeTrade(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const std::int64_t exchangeId = Int(post, "shopExchangeId");
  const std::int64_t detailId = Int(post, "shopExchangeDetailId");
  const json::object* exchange = masters.Find("shop/exchange", exchangeId);
  const json::object* detail = masters.Find("shop/exchange/detail/" + std::to_string(exchangeId), detailId);
  if (exchange == nullptr || detail == nullptr) return BadPost("no such exchange");
  json::object& user = User(context);
  json::array& counters = ArrayAt(ObjectAt(user, "Shop"), "Exchange");
  // Detail ids repeat across exchanges: a counter is the pair's.
  json::object* counter = nullptr;
  for (json::value& value : counters) {
    json::object* row = value.if_object();
    if (row != nullptr && IntOf(*row, "shopExchangeId") == exchangeId &&
        IntOf(*row, "shopExchangeDetailId") == detailId) {
      counter = row;
      break;
    }
  }
  const std::int64_t times = counter != nullptr ? IntOf(*counter, "times") : 0;
  const std::int64_t limit = IntOf(*detail, "upperLimit");
  if (limit > 0 && times >= limit) return BadPost("the exchange is used up");
  json::object answer;
  if (!Wallet::PayItem(user, IntOf(*exchange, "itemId"), IntOf(*detail, "cost"), answer)) {
    return Wallet::NotEnough("items to exchange");
  }
  json::array rewards;
  Wallet::Grant(context, IntOf(*detail, "rewardTypeId"), IntOf(*detail, "masterId"), IntOf(*detail, "quantity"),
                Wallet::kReasonShop, answer, rewards);
  if (counter == nullptr) {
    counters.push_back(json::object{
        {"id", NextId(counters)}, {"shopExchangeId", exchangeId}, {"shopExchangeDetailId", detailId}, {"times", 0}});
    counter = &counters.back().get_object();
  }
  (*counter)["times"] = times + 1;
  ObjectAt(answer, "Shop")["Exchange"] = json::array{*counter};
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"Reward", std::move(rewards)}});
}

// A point recovery of the "shop/point" row adds its effect to the stock of
// its point (the "point" table: lesson points or activity points), up to
// the point's upper limit.
HandlerResult PointBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/point", Int(post, "shopPointId"));
  if (row == nullptr) return BadPost("no such recovery");
  const json::object* point = masters.Find("point", IntOf(*row, "pointId"));
  const bool lesson = point == nullptr || TextOf(*point, "type") == "Lesson";
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price"), Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  json::object& user = User(context);
  const char* stock = lesson ? "lpStock" : "apStock";
  const std::int64_t limit = point != nullptr ? IntOf(*point, "upperLimit") : 0;
  std::int64_t filled = IntOf(user, stock) + IntOf(*row, "effect");
  if (limit > 0) filled = std::min(filled, limit);
  user[stock] = filled;
  user[lesson ? "lpRecoveryAt" : "apRecoveryAt"] = context.serverTime;
  auto text = [&](const char* key) { return user.contains(key) ? user.at(key) : json::value(""); };
  answer["lpRecoveryAt"] = text("lpRecoveryAt");
  answer["apRecoveryAt"] = text("apRecoveryAt");
  answer["lpStock"] = IntOf(user, "lpStock");
  answer["apStock"] = IntOf(user, "apStock");
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

}  // namespace

void RegisterShopHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("shop/item/buy", Wallet::WithMasters<ItemBuy>(masters));
  registry.Register("shop/inventory/buy", Wallet::WithMasters<InventoryBuy>(masters));
  registry.Register("shop/costume/buy", Wallet::WithMasters<CostumeBuy>(masters));
  registry.Register("shop/exchange/trade", Wallet::WithMasters<ExchangeTrade>(masters));
  registry.Register("shop/point/buy", Wallet::WithMasters<PointBuy>(masters));
}

}  // namespace Velmo::Server
