#include "server/handlers/shop_handlers.h"

#include "server/handlers/point_stock.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

HandlerResult BadPost(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// A request for a row out of its sale window (both ends included, an empty
// bound open), as the shop shows it.
bool OnSale(const json::object& row, const PlayerContext& context) { return InTerm(row, context.serverTime); }

// Diamonds per piece of the "shop/item" row, its reward per piece.
HandlerResult ItemBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/item", Int(post, "shopItemId"));
  const std::int64_t number = Int(post, "number");
  if (row == nullptr || number < 1) return BadPost("no such purchase");
  if (!OnSale(*row, context)) return BadPost("the item is not on sale");
  // A price below 1 is a row the shop cannot sell.
  if (IntOf(*row, "price") < 1) return BadPost("the item has no price");
  std::optional<Rewards::Reward> reward = Rewards::RewardRow(masters, IntOf(*row, "rewardId"));
  if (!reward) return HandlerResult::Error(ResultCode::kInternalError, "the shop item has no reward");
  reward->quantity *= number;
  // The shop sells an item up to its upper limit less the number held, as
  // the client counts it.
  if (std::optional<std::string> why = Rewards::Refusal(masters, context, *reward)) return Rewards::Refused(*why);
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price") * number, Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  json::array rewards;
  Rewards::Grant(masters, context, *reward, Wallet::kReasonShop, answer, rewards);
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"Reward", std::move(rewards)}});
}

// Card slots: `quantity` per purchase of the "shop/inventory" row, never
// past the inventory row's upper limit.
HandlerResult InventoryBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/inventory", Int(post, "shopInventoryId"));
  const std::int64_t number = Int(post, "number");
  if (row == nullptr || number < 1) return BadPost("no such purchase");
  if (!OnSale(*row, context)) return BadPost("the extension is not on sale");
  if (IntOf(*row, "quantity") < 1) return BadPost("the extension adds nothing");
  const Rewards::Reward room{Rewards::kInventory, IntOf(*row, "masterId"), IntOf(*row, "quantity") * number};
  if (std::optional<std::string> why = Rewards::Refusal(masters, context, room)) return Rewards::Refused(*why);
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price") * number, Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  json::array rewards;
  Rewards::Grant(masters, context, room, Wallet::kReasonShop, answer, rewards);
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

HandlerResult CostumeBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/costume", Int(post, "shopCostumeId"));
  if (row == nullptr) return BadPost("no such costume");
  if (!OnSale(*row, context)) return BadPost("the costume is not on sale");
  const std::optional<Rewards::Reward> reward = Rewards::RewardRow(masters, IntOf(*row, "rewardId"));
  if (!reward) return HandlerResult::Error(ResultCode::kInternalError, "the costume has no reward");
  if (std::optional<std::string> why = Rewards::Refusal(masters, context, *reward)) return Rewards::Refused(*why);
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price"), Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  json::array rewards;
  Rewards::Grant(masters, context, *reward, Wallet::kReasonShop, answer, rewards);
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"Reward", std::move(rewards)}});
}

// An exchange pays the detail row's cost in the exchange's item and gives
// its reward, up to the row's limit (0: none), while the exchange is open.
HandlerResult ExchangeTrade(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const std::int64_t exchangeId = Int(post, "shopExchangeId");
  const std::int64_t detailId = Int(post, "shopExchangeDetailId");
  const json::object* exchange = masters.Find("shop/exchange", exchangeId);
  const json::object* detail = masters.Find("shop/exchange/detail/" + std::to_string(exchangeId), detailId);
  if (exchange == nullptr || detail == nullptr) return BadPost("no such exchange");
  if (!OnSale(*exchange, context)) return BadPost("the exchange is closed");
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
  const Rewards::Reward reward = Rewards::FromRow(*detail);
  if (std::optional<std::string> why = Rewards::Refusal(masters, context, reward)) return Rewards::Refused(*why);
  json::object answer;
  if (!Wallet::PayItem(User(context), IntOf(*exchange, "itemId"), IntOf(*detail, "cost"), answer)) {
    return Wallet::NotEnough("items to exchange");
  }
  json::array rewards;
  Rewards::Grant(masters, context, reward, Wallet::kReasonShop, answer, rewards);
  json::array& rows = ArrayAt(ObjectAt(User(context), "Shop"), "Exchange");
  counter = nullptr;
  for (json::value& value : rows) {
    json::object* row = value.if_object();
    if (row != nullptr && IntOf(*row, "shopExchangeId") == exchangeId &&
        IntOf(*row, "shopExchangeDetailId") == detailId) {
      counter = row;
    }
  }
  if (counter == nullptr) {
    rows.push_back(json::object{
        {"id", NextId(rows)}, {"shopExchangeId", exchangeId}, {"shopExchangeDetailId", detailId}, {"times", 0}});
    counter = &rows.back().get_object();
  }
  (*counter)["times"] = times + 1;
  ObjectAt(answer, "Shop")["Exchange"] = json::array{*counter};
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"Reward", std::move(rewards)}});
}

// A point recovery of the "shop/point" row adds its effect to the stock of
// its point (the "point" table: lesson points or activity points); one
// that would take the points past the point's upper limit is refused, as
// the recovery popup refuses it.
HandlerResult PointBuy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const json::object* row = masters.Find("shop/point", Int(post, "shopPointId"));
  const json::object* point = row != nullptr ? masters.Find("point", IntOf(*row, "pointId")) : nullptr;
  const std::optional<PointStock::Point> kind =
      point != nullptr ? PointStock::PointOfType(TextOf(*point, "type")) : std::nullopt;
  if (!kind) return BadPost("no such recovery");
  if (!PointStock::Add(masters, User(context), *kind, IntOf(*row, "effect"), context.serverTime)) {
    return BadPost("the points would pass their upper limit");
  }
  json::object answer;
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price"), Wallet::kReasonShop, answer)) {
    return Wallet::NotEnough("diamonds");
  }
  PointStock::AddStocks(answer, User(context));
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
