#include "server/handlers/item_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <optional>
#include <string>

namespace Velmo::Server {

namespace {

namespace json = boost::json;
using namespace HandlerJson;

bool Holds(json::object& user, std::int64_t itemId, std::int64_t number) {
  const json::object* item = FindBy(ArrayAt(user, "Item"), "itemId", itemId);
  return number > 0 && item != nullptr && IntOf(*item, "number") >= number;
}

HandlerResult Consume(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t itemId = Int(post, "itemId");
  const std::int64_t number = Int(post, "number");
  if (!Holds(user, itemId, number)) return HandlerResult::Error(ResultCode::kShowMessage, "not enough items");
  AddItem(user, itemId, -number);
  return HandlerResult::Ok(json::object());
}

const json::object* RecoveryItem(std::int64_t itemId) {
  const json::value* items = GameMaster().if_contains("RecoveryItem");
  if (items == nullptr || !items->is_array()) return nullptr;
  for (const json::value& row : items->get_array()) {
    const json::object* r = row.if_object();
    if (r != nullptr && IntOf(*r, "itemId") == itemId) return r;
  }
  return nullptr;
}

// The points an item refills: a row of the item table whose type names a
// point kind ("Lesson", "Activity") gives its effect; the master fixture's
// recovery rows cover the items the table does not know.
struct Refill {
  bool lesson = false;
  std::int64_t perItem = 0;
};

std::optional<Refill> RefillOf(const MasterTables& masters, std::int64_t itemId) {
  if (const json::object* row = masters.Find("item", itemId)) {
    const std::string type = TextOf(*row, "type");
    if (type == "Lesson" || type == "Activity") return Refill{type == "Lesson", IntOf(*row, "effect")};
  }
  if (const json::object* recovery = RecoveryItem(itemId))
    return Refill{TextOf(*recovery, "point") == "lp", IntOf(*recovery, "amount")};
  return std::nullopt;
}

HandlerResult Recover(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t itemId = Int(post, "itemId");
  const std::int64_t quantity = Int(post, "quantity");
  const std::optional<Refill> refill = RefillOf(masters, itemId);
  if (!refill) return HandlerResult::Error(ResultCode::kShowMessage, "not a recovery item");
  if (!Holds(user, itemId, quantity)) return HandlerResult::Error(ResultCode::kShowMessage, "not enough items");
  json::object item = AddItem(user, itemId, -quantity);
  const std::string stock = refill->lesson ? "lpStock" : "apStock";
  user[stock] = IntOf(user, stock) + refill->perItem * quantity;
  json::object answer{{"Item", json::array{std::move(item)}}};
  for (const char* key : {"lpRecoveryAt", "apRecoveryAt", "lpStock", "apStock"}) answer[key] = user[key];
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

}  // namespace

void RegisterItemHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("item/consume", Consume);
  registry.Register("recovery/point/item", [&masters](const json::value& post, PlayerContext& context) {
    return Recover(masters, post, context);
  });
}

}  // namespace Velmo::Server
