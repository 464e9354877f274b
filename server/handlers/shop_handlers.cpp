#include "server/handlers/shop_handlers.h"

#include "server/handlers/player_tables.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace json = boost::json;
using namespace Tables;

namespace {

constexpr std::int64_t kSlotsPerExtension = 10;
// The stocks a recovery refills to; an odd point recovery id refills
// lesson points, an even one activity points.
constexpr std::int64_t kFullStock = 100;

HandlerResult BadPost(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

HandlerResult ItemBuy(const json::value& post, PlayerContext& context) {
  const std::int64_t itemId = PostInt(post, "shopItemId");
  const std::int64_t number = PostInt(post, "number");
  if (itemId < 1 || number < 1) return BadPost("no such purchase");
  json::array& items = Array(User(context), "Item");
  json::object* item = Find(items, itemId, "itemId");
  if (item == nullptr) item = &Upsert(items, json::object{{"id", NextId(items)}, {"itemId", itemId}, {"number", 0}});
  (*item)["number"] = Int(*item, "number") + number;
  return HandlerResult::Ok(json::object{{"User", json::object{{"Item", json::array{*item}}}}});
}

HandlerResult InventoryBuy(const json::value& post, PlayerContext& context) {
  const std::int64_t number = PostInt(post, "number");
  if (PostInt(post, "shopInventoryId") < 1 || number < 1) return BadPost("no such purchase");
  json::object& user = User(context);
  user["card"] = Int(user, "card") + kSlotsPerExtension * number;
  return HandlerResult::Ok(json::object{{"User", json::object{{"card", user["card"]}}}});
}

HandlerResult CostumeBuy(const json::value& post, PlayerContext& context) {
  const std::int64_t costumeId = PostInt(post, "shopCostumeId");
  if (costumeId < 1) return BadPost("no such costume");
  json::array& costumes = Array(User(context), "Costume");
  if (Find(costumes, costumeId, "masterId") != nullptr) return BadPost("the costume is owned already");
  json::object& costume = Upsert(costumes, json::object{{"id", NextId(costumes)}, {"masterId", costumeId}});
  return HandlerResult::Ok(json::object{{"User", json::object{{"Costume", json::array{costume}}}}});
}

HandlerResult ExchangeTrade(const json::value& post, PlayerContext& context) {
  const std::int64_t exchangeId = PostInt(post, "shopExchangeId");
  const std::int64_t detailId = PostInt(post, "shopExchangeDetailId");
  if (exchangeId < 1 || detailId < 1) return BadPost("no such exchange");
  json::array& counters = Array(Object(User(context), "Shop"), "Exchange");
  json::object* counter = Find(counters, detailId, "shopExchangeDetailId");
  if (counter == nullptr) {
    counter = &Upsert(counters, json::object{{"id", NextId(counters)},
                                             {"shopExchangeId", exchangeId},
                                             {"shopExchangeDetailId", detailId},
                                             {"times", 0}});
  }
  (*counter)["times"] = Int(*counter, "times") + 1;
  return HandlerResult::Ok(
      json::object{{"User", json::object{{"Shop", json::object{{"Exchange", json::array{*counter}}}}}}});
}

HandlerResult PointBuy(const json::value& post, PlayerContext& context) {
  const std::int64_t pointId = PostInt(post, "shopPointId");
  if (pointId < 1) return BadPost("no such recovery");
  json::object& user = User(context);
  const char* stock = pointId % 2 == 1 ? "lpStock" : "apStock";
  const char* recovery = pointId % 2 == 1 ? "lpRecoveryAt" : "apRecoveryAt";
  user[stock] = kFullStock;
  user[recovery] = context.serverTime;
  auto text = [&](const char* key) { return user.contains(key) ? user.at(key) : json::value(""); };
  return HandlerResult::Ok(json::object{{"User", json::object{{"lpRecoveryAt", text("lpRecoveryAt")},
                                                              {"apRecoveryAt", text("apRecoveryAt")},
                                                              {"lpStock", Int(user, "lpStock")},
                                                              {"apStock", Int(user, "apStock")}}}});
}

}  // namespace

void RegisterShopHandlers(HandlerRegistry& registry) {
  registry.Register("shop/item/buy", ItemBuy);
  registry.Register("shop/inventory/buy", InventoryBuy);
  registry.Register("shop/costume/buy", CostumeBuy);
  registry.Register("shop/exchange/trade", ExchangeTrade);
  registry.Register("shop/point/buy", PointBuy);
}

}  // namespace Velmo::Server
