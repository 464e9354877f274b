#include "server/handlers/item_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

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

HandlerResult Recover(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  const std::int64_t itemId = Int(post, "itemId");
  const std::int64_t quantity = Int(post, "quantity");
  const json::object* recovery = RecoveryItem(itemId);
  if (recovery == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "not a recovery item");
  if (!Holds(user, itemId, quantity)) return HandlerResult::Error(ResultCode::kShowMessage, "not enough items");
  json::object item = AddItem(user, itemId, -quantity);
  const std::string stock = TextOf(*recovery, "point") == "lp" ? "lpStock" : "apStock";
  user[stock] = IntOf(user, stock) + IntOf(*recovery, "amount") * quantity;
  json::object answer{{"Item", json::array{std::move(item)}}};
  for (const char* key : {"lpRecoveryAt", "apRecoveryAt", "lpStock", "apStock"}) answer[key] = user[key];
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

}  // namespace

void RegisterItemHandlers(HandlerRegistry& registry) {
  registry.Register("item/consume", Consume);
  registry.Register("recovery/point/item", Recover);
}

}  // namespace Velmo::Server
