/*
 * Reads whole numbers, lists and text out of a post, and finds or edits rows in the player's JSON
 * state. The readers share a member lookup that accepts a post of another kind and a number
 * conversion that turns a missing or unfit value into 0. The editing functions hand out references
 * into the live state, so a caller's change lands there at once. Such a reference must not be kept
 * across an insertion into the container that holds it.
 */
#include "server/handlers/player_tables.h"

#include "server/builtin_handlers.h"

#include <algorithm>

namespace Velmo::Server::Tables {

namespace json = boost::json;

namespace {

const json::value* Member(const json::value& post, std::string_view key) {
  const json::object* object = post.if_object();
  return object != nullptr ? object->if_contains(key) : nullptr;
}

// Boost.JSON keeps signed and unsigned integers as separate kinds, so both are tested. A fraction,
// a text or a null gives 0, which a caller cannot tell from a stored 0.
std::int64_t WholeNumber(const json::value* value) {
  if (value == nullptr) return 0;
  if (value->is_int64()) return value->get_int64();
  if (value->is_uint64()) return static_cast<std::int64_t>(value->get_uint64());
  return 0;
}

}  // namespace

std::int64_t PostInt(const json::value& post, std::string_view key) { return WholeNumber(Member(post, key)); }

std::vector<std::int64_t> PostInts(const json::value& post, std::string_view key) {
  std::vector<std::int64_t> out;
  const json::value* value = Member(post, key);
  const json::array* list = value != nullptr ? value->if_array() : nullptr;
  if (list == nullptr) return out;
  for (const json::value& entry : *list) {
    if (entry.is_int64() || entry.is_uint64()) out.push_back(WholeNumber(&entry));
  }
  return out;
}

std::string PostText(const json::value& post, std::string_view key) {
  const json::value* value = Member(post, key);
  const json::string* text = value != nullptr ? value->if_string() : nullptr;
  return text != nullptr ? std::string(*text) : std::string();
}

json::object& User(PlayerContext& context) {
  // Indexing adds a null member when the key is missing; the kind test below then replaces it.
  json::value& user = context.player->state["User"];
  if (!user.is_object()) user = NewUserRecord(json::value(), context.serverTime);
  return user.get_object();
}

json::array& Array(json::object& record, std::string_view key) {
  json::value& value = record[key];
  if (!value.is_array()) value = json::array();
  return value.get_array();
}

json::object& Object(json::object& record, std::string_view key) {
  json::value& value = record[key];
  if (!value.is_object()) value = json::object();
  return value.get_object();
}

std::int64_t Int(const json::object& record, std::string_view key) { return WholeNumber(record.if_contains(key)); }

double Real(const json::object& record, std::string_view key) {
  const json::value* value = record.if_contains(key);
  return value != nullptr && value->is_number() ? value->to_number<double>() : 0.0;
}

json::object* Find(json::array& table, std::int64_t value, std::string_view key) {
  for (json::value& entry : table) {
    json::object* record = entry.if_object();
    if (record != nullptr && Int(*record, key) == value) return record;
  }
  return nullptr;
}

// A record without an id counts as id 0, so it replaces a row that also reads as 0.
json::object& Upsert(json::array& table, json::object record) {
  if (json::object* stored = Find(table, Int(record, "id"))) {
    *stored = std::move(record);
    return *stored;
  }
  return table.emplace_back(std::move(record)).get_object();
}

bool Remove(json::array& table, std::int64_t id) {
  const std::size_t before = table.size();
  // Walking from the end keeps the indexes still to visit valid, since an erase shifts only the
  // rows after it.
  for (std::size_t i = table.size(); i-- > 0;) {
    const json::object* record = table[i].if_object();
    if (record != nullptr && Int(*record, "id") == id) table.erase(table.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return table.size() != before;
}

// Ids 3 and 7 give 8: gaps are not filled, but a removed highest id is given out again.
std::int64_t NextId(const json::array& table) {
  std::int64_t highest = 0;
  for (const json::value& entry : table) {
    if (const json::object* record = entry.if_object()) highest = std::max(highest, Int(*record, "id"));
  }
  return highest + 1;
}

}  // namespace Velmo::Server::Tables
