/*
 * Reads and edits the JSON records the handlers work on. The readers turn a missing or wrongly
 * typed member into 0, empty text or an empty list, while the editing helpers create what is
 * missing. User gives the root of a player's record, ArrayAt and ObjectAt step down from it, and
 * the row helpers find, number, replace or remove entries there. The references handed out point
 * into the player's state, so writes through them change it directly, and they last only until
 * their container grows or shrinks.
 */
#include "server/handlers/handler_json.h"

#include "server/builtin_handlers.h"

#include "server/server_options.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Velmo::Server::HandlerJson {

namespace {

// A double is cut toward zero, so 2.9 reads 2. Text such as "5", a boolean or null reads 0, so
// callers cannot tell a missing member from a real 0.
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
std::int64_t Int(const json::object& record, std::string_view key) { return IntOf(record, key); }
std::string Text(const json::object& record, std::string_view key) { return TextOf(record, key); }

// Elements that are not integers are skipped rather than read as 0: [1, "2", 3.0, 4] gives 1 and
// 4. Order and duplicates stay.
std::vector<std::int64_t> Ints(const json::value& post, std::string_view key) {
  std::vector<std::int64_t> out;
  const json::object* object = post.if_object();
  const json::value* v = object != nullptr ? object->if_contains(key) : nullptr;
  if (const json::array* list = v != nullptr ? v->if_array() : nullptr) {
    for (const json::value& e : *list) {
      if (e.is_int64() || e.is_uint64()) out.push_back(NumberOf(&e));
    }
  }
  return out;
}

double Real(const json::object& record, std::string_view key) {
  const json::value* value = record.if_contains(key);
  return value != nullptr && value->is_number() ? value->to_number<double>() : 0.0;
}

std::string TextOf(const json::object& record, std::string_view key) {
  const json::value* v = record.if_contains(key);
  const json::string* s = v != nullptr ? v->if_string() : nullptr;
  return s != nullptr ? std::string(*s) : std::string();
}

json::object& User(Player& player, const std::string& now) {
  // The subscript inserts null when the key is missing, so the one test below covers both a new
  // player and a member of another type.
  json::value& user = player.state["User"];
  if (!user.is_object()) user = NewUserRecord(json::value(), now);
  return user.get_object();
}

json::object& User(PlayerContext& context) { return User(*context.player, context.serverTime); }

// A member of another type is replaced by an empty array, and a mere lookup leaves the key behind.
// Adding a key can move the parent's other members, so take references to those again afterwards.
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

json::object& ObjectPath(json::object& root, std::initializer_list<std::string_view> keys) {
  json::object* at = &root;
  for (std::string_view key : keys) at = &ObjectAt(*at, key);
  return *at;
}

// The contains test keeps a search for 0 from matching rows that lack the key, since IntOf reads
// those as 0. The first match wins.
const json::object* FindBy(const json::array& rows, std::string_view key, std::int64_t value) {
  for (const json::value& row : rows) {
    const json::object* object = row.if_object();
    if (object != nullptr && object->contains(key) && IntOf(*object, key) == value) return object;
  }
  return nullptr;
}

json::object* FindBy(json::array& rows, std::string_view key, std::int64_t value) {
  for (json::value& row : rows) {
    json::object* object = row.if_object();
    if (object != nullptr && object->contains(key) && IntOf(*object, key) == value) return object;
  }
  return nullptr;
}

// One past the highest id, not the row count: ids 1 and 5 give 6. The floor is the answer for an
// empty list.
std::int64_t NextId(const json::array& rows, std::int64_t floor) {
  std::int64_t next = floor;
  for (const json::value& row : rows) {
    if (const json::object* object = row.if_object()) next = std::max(next, IntOf(*object, "id") + 1);
  }
  return next;
}

// A held row is replaced whole, not merged, so members absent from the new row are lost.
json::object& UpsertById(json::array& rows, json::object row) {
  if (json::object* held = FindById(rows, IntOf(row, "id"))) {
    *held = std::move(row);
    return *held;
  }
  return rows.emplace_back(std::move(row)).get_object();
}

bool RemoveById(json::array& rows, std::int64_t id) {
  const std::size_t before = rows.size();
  rows.erase(
      std::remove_if(rows.begin(), rows.end(),
                     [&](const json::value& row) { return row.is_object() && IntOf(row.get_object(), "id") == id; }),
      rows.end());
  return rows.size() != before;
}

// Id 1 is bit 0, so adding id 3 to 0 gives 4. Id 32 sets the sign bit and the result turns
// negative, while id 33 lands on bit 0 again: one number tells only 32 ids apart.
std::int64_t WithBit(std::int64_t set, std::int64_t id) {
  if (id < 1) return set;
  const auto bits = static_cast<std::uint32_t>(set) | (std::uint32_t{1} << ((id - 1) % 32));
  return static_cast<std::int32_t>(bits);
}

bool HasBit(std::int64_t set, std::int64_t id) {
  return id >= 1 && (static_cast<std::uint32_t>(set) & (std::uint32_t{1} << ((id - 1) % 32))) != 0;
}

// The fresh row is used only when the character has none, and its id and charaId are overwritten
// here.
json::object& RowOfChara(json::array& rows, std::int64_t charaId, json::object fresh) {
  if (json::object* held = FindBy(rows, "charaId", charaId)) return *held;
  fresh["id"] = NextId(rows, 1);
  fresh["charaId"] = charaId;
  rows.push_back(std::move(fresh));
  return rows.back().get_object();
}

// Returns a copy of the row for the answer. Spending 5 of 3 held removes the row and reports 0, so
// a caller that must refuse an unaffordable price checks first.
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
    // Copied because remove_if shifts rows while comparing, which could change the id under a
    // reference.
    const json::value id = (*held)["id"];
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](const json::value& row) { return row.is_object() && row.at("id") == id; }),
                items.end());
  } else {
    (*held)["number"] = number;
  }
  return changed;
}

json::array GrantFreeCurrency(json::object& user, std::int64_t masterId, std::int64_t amount) {
  json::array& currencies = ArrayAt(user, "Currency");
  json::object* row = FindBy(currencies, "masterId", masterId);
  if (row == nullptr) {
    currencies.push_back(json::object{{"id", NextId(currencies)}, {"masterId", masterId}, {"paid", 0}, {"free", 0}});
    row = &currencies.back().get_object();
  }
  (*row)["free"] = IntOf(*row, "free") + amount;
  return json::array{*row};
}

// Checks only the shape, digits and separators in place, so month 99 passes.
bool IsTime(std::string_view text) {
  static constexpr std::string_view kForm = "dddd-dd-dd dd:dd:dd";
  if (text.size() != kForm.size()) return false;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
  }
  return true;
}

// Both ends are inclusive, and a bound that is missing or not a time leaves that side open.
bool InTerm(const json::object& row, const std::string& now, std::string_view startKey, std::string_view endKey) {
  // Times of the one form compare as their texts do.
  const std::string start = TextOf(row, startKey);
  const std::string end = TextOf(row, endKey);
  return (!IsTime(start) || start <= now) && (!IsTime(end) || now <= end);
}

// Failure returns an empty object, just as a file holding {} does; only the error text tells them
// apart, and success leaves it untouched.
json::object LoadObjectFile(const std::string& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error != nullptr) *error = "cannot read " + file;
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  boost::system::error_code ec;
  json::value value = json::parse(text.str(), ec);
  if (ec || !value.is_object()) {
    if (error != nullptr) *error = file + " holds no JSON object";
    return {};
  }
  // get_object gives a reference into the local value, so without the move the whole tree would be
  // copied.
  return std::move(value.get_object());
}

}  // namespace Velmo::Server::HandlerJson
