/*
 * Sells the items of an event's own shop table for diamonds. A purchase goes through its checks
 * first, then pays, then grants the goods and last raises the purchase counter, so a request
 * turned down by a check costs nothing. The same handler serves the common path and the kinds with
 * a shop, while the other kinds get a refusal.
 */
#include "server/handlers/event_shop.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;
using namespace EventRows;

// The kinds whose events have a shop.
constexpr std::string_view kShopKinds[] = {"pvr", "tvr", "prd", "dvr", "ccp", "bds", "ssp"};

HandlerResult BadPost(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// Gives the one counter row of a shop item, made with 0 times if missing. The reference points
// into the list, so a counter added for another item can invalidate it.
json::object& CounterOf(json::object& module, std::int64_t shopItemId) {
  json::array& counters = ArrayAt(ObjectPath(module, {"User", "Shop", "Item"}), "Counter");
  if (json::object* held = FindBy(counters, "shopItemId", shopItemId)) return *held;
  counters.push_back(json::object{{"id", NextId(counters, 1)}, {"shopItemId", shopItemId}, {"times", 0}});
  return counters.back().get_object();
}

HandlerResult Buy(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventOf event(masters, Int(post, "eventId"));
  // This also refuses an event without a row, so the steps below can rely on having one.
  if (!event.CanPlay(context.serverTime)) return BadPost("the event cannot be played now");
  const json::object* row = event.Find(masters, "shop/item", Int(post, "shopItemId"));
  const std::int64_t number = Int(post, "number");
  if (row == nullptr || number < 1) return BadPost("no such purchase");
  if (IntOf(*row, "price") < 1) return BadPost("the item has no price");
  const std::string& now = context.serverTime;
  // The item's end is excluded, unlike the event's own endAt, at which play is still allowed.
  if (!(TextOf(*row, "startAt") <= now && now < TextOf(*row, "endAt"))) return BadPost("the item is not on sale");
  const std::int64_t limit = IntOf(*row, "upperLimit");
  // Taken as a plain number, so it stays usable after the grants have changed the state.
  const std::int64_t bought = IntOf(CounterOf(ModuleOf(context, event), IntOf(*row, "id")), "times");
  // With a limit of 5 and 3 bought, 2 more pass and 3 are refused. A limit of 0 or less means
  // none.
  if (limit > 0 && number > limit - bought) return BadPost("the purchase limit is reached");

  // The group's rewards, `number` times over; an event item is this
  // event's.
  std::vector<Rewards::Reward> goods = Rewards::GroupRewards(masters, IntOf(*row, "rewardGroupId"));
  for (Rewards::Reward& reward : goods) {
    // A reward of 10 pieces bought 3 times is granted once as 30.
    reward.quantity *= number;
    if (reward.type == Rewards::kEventItem) reward.eventId = event.id();
  }
  if (goods.empty()) return BadPost("the item has no reward");
  // Has to come before the payment, or the player would pay for goods that are then refused.
  if (std::optional<std::string> why = Rewards::RefusalOfAll(masters, context, goods)) return Rewards::Refused(*why);
  json::object answerUser;
  // The whole purchase is one payment: 3 pieces at 50 take 150 diamonds.
  if (!Wallet::PayDiamonds(context, IntOf(*row, "price") * number, Wallet::kReasonShop, answerUser)) {
    return Wallet::NotEnough("diamonds");
  }
  json::array rewards;
  Rewards::GrantAll(masters, context, goods, Wallet::kReasonShop, answerUser, rewards);
  // Looked up afresh, because the grants in between may have changed the event's module.
  json::object& counter = CounterOf(ModuleOf(context, event), IntOf(*row, "id"));
  counter["times"] = bought + number;
  // The event state is copied here, after the counter was raised, so the client sees the new
  // count.
  return HandlerResult::Ok(json::object{
      {"User", std::move(answerUser)}, {"Reward", std::move(rewards)}, {"Event", context.player->state.at("Event")}});
}

}  // namespace

void RegisterEventShopHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("event/shop/item/buy", Wallet::WithMasters<Buy>(masters));
  for (std::string_view kind : kShopKinds) {
    registry.Register("event/" + std::string(kind) + "/shop/item/buy", Wallet::WithMasters<Buy>(masters));
  }
  // Of the kind words only mcp is not in the shop list, so it is the one refused.
  RefuseForOtherKinds(registry, kShopKinds, {"shop/item/buy"});
}

}  // namespace Velmo::Server
