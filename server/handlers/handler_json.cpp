#include "server/handlers/handler_json.h"

#include "server/builtin_handlers.h"

#include <fstream>
#include <sstream>

namespace Velmo::Server::HandlerJson {

namespace json = boost::json;

namespace {

const json::value* Member(const json::object* object, std::string_view key) {
  return object != nullptr ? object->if_contains(key) : nullptr;
}

const json::value* Member(const json::value& record, std::string_view key) { return Member(record.if_object(), key); }
const json::value* Member(const json::object& record, std::string_view key) { return Member(&record, key); }

std::int64_t AsInt(const json::value& v) {
  if (v.is_int64()) return v.get_int64();
  if (v.is_uint64()) return static_cast<std::int64_t>(v.get_uint64());
  return 0;
}

template <class Record>
std::int64_t IntOf(const Record& record, std::string_view key) {
  const json::value* v = Member(record, key);
  return v != nullptr ? AsInt(*v) : 0;
}

template <class Record>
std::string TextOf(const Record& record, std::string_view key) {
  const json::value* v = Member(record, key);
  const json::string* s = v != nullptr ? v->if_string() : nullptr;
  return s != nullptr ? std::string(*s) : std::string();
}

}  // namespace

std::int64_t Int(const json::value& record, std::string_view key) { return IntOf(record, key); }
std::int64_t Int(const json::object& record, std::string_view key) { return IntOf(record, key); }
std::string Text(const json::value& record, std::string_view key) { return TextOf(record, key); }
std::string Text(const json::object& record, std::string_view key) { return TextOf(record, key); }

std::vector<std::int64_t> Ints(const json::value& record, std::string_view key) {
  std::vector<std::int64_t> out;
  const json::value* v = Member(record, key);
  if (const json::array* list = v != nullptr ? v->if_array() : nullptr) {
    for (const json::value& e : *list) out.push_back(AsInt(e));
  }
  return out;
}

json::object& ObjectAt(json::object& parent, std::string_view key) {
  json::value& v = parent[key];
  if (!v.is_object()) v = json::object();
  return v.get_object();
}

json::array& ArrayAt(json::object& parent, std::string_view key) {
  json::value& v = parent[key];
  if (!v.is_array()) v = json::array();
  return v.get_array();
}

json::object& ObjectPath(json::object& root, std::initializer_list<std::string_view> keys) {
  json::object* at = &root;
  for (std::string_view key : keys) at = &ObjectAt(*at, key);
  return *at;
}

const json::object* FindBy(const json::array& list, std::string_view key, std::int64_t value) {
  for (const json::value& e : list) {
    if (const json::object* o = e.if_object(); o != nullptr && Int(e, key) == value) return o;
  }
  return nullptr;
}

json::object* FindBy(json::array& list, std::string_view key, std::int64_t value) {
  // The stored lists are the caller's own, so handing back a mutable row is
  // sound once the const search found it.
  return const_cast<json::object*>(
      FindBy(static_cast<const json::array&>(list), key, value));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

std::int64_t NextId(const json::array& list) {
  std::int64_t high = 0;
  for (const json::value& e : list) high = std::max(high, Int(e, "id"));
  return high + 1;
}

json::object& UserOf(PlayerContext& context) {
  json::value& user = context.player->state["User"];
  if (!user.is_object()) user = NewUserRecord(json::value(), context.serverTime);
  return user.get_object();
}

json::array GrantFreeCurrency(json::object& user, std::int64_t masterId, std::int64_t amount) {
  json::array& currencies = ArrayAt(user, "Currency");
  json::object* row = FindBy(currencies, "masterId", masterId);
  if (row == nullptr) {
    currencies.push_back(json::object{{"id", NextId(currencies)}, {"masterId", masterId}, {"paid", 0}, {"free", 0}});
    row = &currencies.back().get_object();
  }
  (*row)["free"] = Int(*row, "free") + amount;
  return json::array{*row};
}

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
  return std::move(value.get_object());
}

}  // namespace Velmo::Server::HandlerJson
