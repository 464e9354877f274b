// Small readers and writers over the JSON of posts and of the stored player
// record, shared by the game's endpoint handlers: a missing or mistyped key
// reads as zero, an empty text or an empty list, never as an error.
#pragma once

#include "server/player_context.h"

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server::HandlerJson {

std::int64_t Int(const boost::json::value& record, std::string_view key);
std::int64_t Int(const boost::json::object& record, std::string_view key);
std::string Text(const boost::json::value& record, std::string_view key);
std::string Text(const boost::json::object& record, std::string_view key);
std::vector<std::int64_t> Ints(const boost::json::value& record, std::string_view key);

// The object under `key`, made (empty) when it is missing or not an object.
boost::json::object& ObjectAt(boost::json::object& parent, std::string_view key);
// The list under `key`, made (empty) when it is missing or not a list.
boost::json::array& ArrayAt(boost::json::object& parent, std::string_view key);
// Follows a path of object keys from `root`, making what is missing.
boost::json::object& ObjectPath(boost::json::object& root, std::initializer_list<std::string_view> keys);

// The first element of a list of objects whose `key` equals `value`.
boost::json::object* FindBy(boost::json::array& list, std::string_view key, std::int64_t value);
const boost::json::object* FindBy(const boost::json::array& list, std::string_view key, std::int64_t value);
// One more than the highest "id" of the list (1 for an empty list).
std::int64_t NextId(const boost::json::array& list);

// The calling player's stored record ("User"), made with empty tables when
// the player has none yet.
boost::json::object& UserOf(PlayerContext& context);
// Adds free units of one currency to the stored record and answers the
// changed rows, as a grant answer's "Currency" carries them.
boost::json::array GrantFreeCurrency(boost::json::object& user, std::int64_t masterId, std::int64_t amount);

// A JSON file's root object; an empty object when the file is missing or
// unreadable (`error` then says why).
boost::json::object LoadObjectFile(const std::string& file, std::string* error = nullptr);

}  // namespace Velmo::Server::HandlerJson
