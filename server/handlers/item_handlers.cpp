/*
 * Spends a player's items, either plainly or to refill lesson or activity points, from the general
 * store or from an event's module. Both refills take the same path: the item row gives the point
 * type, Holds checks the stock, Refill adds the points, and only then are the items taken and the
 * changed rows answered. Taking the items last means that a refusal costs the player nothing.
 * References into the stored JSON are fetched again after an edit, since a container that grows
 * can move its members.
 */
#include "server/handlers/item_handlers.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/point_stock.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <optional>
#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

HandlerResult Refused(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// A number below 1 fails even when the item is held: the callers negate it, so -3 would otherwise
// add 3 items instead of taking them.
bool Holds(const json::array& items, std::int64_t itemId, std::int64_t number) {
  const json::object* item = FindBy(items, "itemId", itemId);
  return number > 0 && item != nullptr && IntOf(*item, "number") >= number;
}

HandlerResult Consume(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t itemId = Int(post, "itemId");
  const std::int64_t number = Int(post, "number");
  if (!Holds(ArrayAt(user, "Item"), itemId, number)) return Refused("not enough items");
  AddItem(user, itemId, -number);
  return HandlerResult::Ok(json::object());
}

// The point a recovery item row refills; none for an item of another type.
std::optional<PointStock::Point> RefillOf(const json::object* row) {
  // A null row, from an id the table lacks, and a row of another type both end as no point, so the
  // callers need one test for the two.
  return row != nullptr ? PointStock::PointOfType(TextOf(*row, "type")) : std::nullopt;
}

// Adds the items' points; false when they would pass the upper limit.
bool Refill(const MasterTables& masters, PlayerContext& context, const json::object& row, PointStock::Point point,
            std::int64_t quantity) {
  // The points are effect times quantity, added in one call: 3 items of effect 10 add 30, and it
  // is that whole sum that meets the upper limit.
  return PointStock::Add(masters, User(context), point, IntOf(row, "effect") * quantity, context.serverTime);
}

HandlerResult Recover(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const std::int64_t itemId = Int(post, "itemId");
  const std::int64_t quantity = Int(post, "quantity");
  const json::object* row = masters.Find("item", itemId);
  const std::optional<PointStock::Point> point = RefillOf(row);
  if (!point) return Refused("not a recovery item");
  if (!Holds(ArrayAt(User(context), "Item"), itemId, quantity)) return Refused("not enough items");
  if (!Refill(masters, context, *row, *point, quantity)) return Refused("the points would pass their upper limit");
  json::object answer{{"Item", json::array{AddItem(User(context), itemId, -quantity)}}};
  PointStock::AddStocks(answer, User(context));
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

// An event's recovery items live in the event's module; the answer's event
// state carries the changed item, the user record the stocks.
HandlerResult RecoverInEvent(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const EventRows::EventOf event(masters, Int(post, "eventId"));
  if (!event.CanPlay(context.serverTime)) return Refused("the event cannot be played now");
  const std::int64_t itemId = Int(post, "itemId");
  const std::int64_t quantity = Int(post, "quantity");
  const json::object* row = event.Find(masters, "item", itemId);
  const std::optional<PointStock::Point> point = RefillOf(row);
  if (!point) return Refused("not a recovery item of the event");
  if (!Holds(ArrayAt(ObjectAt(EventRows::ModuleOf(context, event), "User"), "Item"), itemId, quantity)) {
    return Refused("not enough items");
  }
  if (!Refill(masters, context, *row, *point, quantity)) return Refused("the points would pass their upper limit");
  // Unlike AddItem, this keeps the row in the module when its number reaches 0. Holds has already
  // shown that the row exists with at least this quantity, so the number does not go below 0.
  json::array& items = ArrayAt(ObjectAt(EventRows::ModuleOf(context, event), "User"), "Item");
  json::object* held = FindBy(items, "itemId", itemId);
  (*held)["number"] = IntOf(*held, "number") - quantity;
  const json::object changed = *held;
  json::object answer;
  PointStock::AddStocks(answer, User(context));
  json::object module{{"eventId", event.id()}, {"User", json::object{{"Item", json::array{changed}}}}};
  return HandlerResult::Ok(
      json::object{{"User", std::move(answer)}, {"Event", json::object{{event.moduleKey, std::move(module)}}}});
}

}  // namespace

void RegisterItemHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("item/consume", Consume);
  registry.Register("recovery/point/item", Wallet::WithMasters<Recover>(masters));
}

void RegisterEventRecoveryHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  EventRows::RegisterForEveryKind(registry, "recovery/point/item", Wallet::WithMasters<RecoverInEvent>(masters));
}

}  // namespace Velmo::Server
