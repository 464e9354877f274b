#include "server/handlers/handler_json.h"

#include "server/builtin_handlers.h"

#include "server/server_options.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Velmo::Server::HandlerJson {

namespace {

std::int64_t NumberOf(const json::value* v) {
  if (v == nullptr) return 0;
  if (v->is_int64()) return v->get_int64();
  if (v->is_uint64()) return static_cast<std::int64_t>(v->get_uint64());
  if (v->is_double()) return static_cast<std::int64_t>(v->get_double());
  return 0;
}

}  // namespace

std::int64_t Int(const json::value& post, std::string_view key) {
  const json::object* object = post.if_object();
  return object != nullptr ? IntOf(*object, key) : 0;
}

std::string Text(const json::value& post, std::string_view key) {
  const json::object* object = post.if_object();
  return object != nullptr ? TextOf(*object, key) : std::string();
}

std::int64_t IntOf(const json::object& record, std::string_view key) { return NumberOf(record.if_contains(key)); }

std::string TextOf(const json::object& record, std::string_view key) {
  const json::value* v = record.if_contains(key);
  const json::string* s = v != nullptr ? v->if_string() : nullptr;
  return s != nullptr ? std::string(*s) : std::string();
}

json::object& User(Player& player, const std::string& now) {
  json::value& user = player.state["User"];
  if (!user.is_object()) user = NewUserRecord(json::value(), now);
  return user.get_object();
}

json::object& User(PlayerContext& context) { return User(*context.player, context.serverTime); }

json::array& ArrayAt(json::object& parent, std::string_view key) {
  json::value& member = parent[key];
  if (!member.is_array()) member = json::array();
  return member.get_array();
}

json::object& ObjectAt(json::object& parent, std::string_view key) {
  json::value& member = parent[key];
  if (!member.is_object()) member = json::object();
  return member.get_object();
}

json::object* FindBy(json::array& rows, std::string_view key, std::int64_t value) {
  for (json::value& row : rows) {
    json::object* object = row.if_object();
    if (object != nullptr && object->contains(key) && IntOf(*object, key) == value) return object;
  }
  return nullptr;
}

std::int64_t NextId(const json::array& rows, std::int64_t floor) {
  std::int64_t next = floor;
  for (const json::value& row : rows) {
    if (const json::object* object = row.if_object()) next = std::max(next, IntOf(*object, "id") + 1);
  }
  return next;
}

void UpsertById(json::array& rows, const json::object& row) {
  if (json::object* held = FindById(rows, IntOf(row, "id"))) {
    *held = row;
  } else {
    rows.push_back(row);
  }
}

json::object AddItem(json::object& user, std::int64_t itemId, std::int64_t delta) {
  json::array& items = ArrayAt(user, "Item");
  json::object* held = FindBy(items, "itemId", itemId);
  if (held == nullptr) {
    items.push_back(json::object{{"id", NextId(items, 1)}, {"itemId", itemId}, {"number", 0}});
    held = &items.back().get_object();
  }
  const std::int64_t number = IntOf(*held, "number") + delta;
  json::object changed{{"id", (*held)["id"]}, {"itemId", itemId}, {"number", std::max<std::int64_t>(number, 0)}};
  if (number < 1) {
    const json::value id = (*held)["id"];
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const json::value& row) { return row.is_object() && row.at("id") == id; }),
                items.end());
  } else {
    (*held)["number"] = number;
  }
  return changed;
}

const json::object& GameMaster() {
  static const json::object master = [] {
    std::ifstream in(FixturesDir() + "/game_master.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    json::value value = json::parse(text.str(), ec);
    return !ec && value.is_object() ? value.get_object() : json::object();
  }();
  return master;
}

}  // namespace Velmo::Server::HandlerJson
