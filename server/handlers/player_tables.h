// What the game's area handlers read of a post record and edit in the
// player's stored record: numbers and lists of the post, the player's
// "User" object, its tables and the records in them by id. The stored state
// is plain JSON, so a table a player has never had is made empty on first
// use.
#pragma once

#include "server/player_context.h"

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server::Tables {

// A number of the post; 0 when absent or not a whole number.
std::int64_t PostInt(const boost::json::value& post, std::string_view key);
// A list of whole numbers of the post; other entries are skipped.
std::vector<std::int64_t> PostInts(const boost::json::value& post, std::string_view key);
std::string PostText(const boost::json::value& post, std::string_view key);

// The calling player's user record, made as a new player's when missing.
boost::json::object& User(PlayerContext& context);
// A member array or object of a record, made empty when missing or of
// another kind.
boost::json::array& Array(boost::json::object& record, std::string_view key);
boost::json::object& Object(boost::json::object& record, std::string_view key);

// A record field as a whole number; 0 when absent.
std::int64_t Int(const boost::json::object& record, std::string_view key);
// A record field that may carry a fraction (a card's potential bonuses);
// 0 when absent or not a number.
double Real(const boost::json::object& record, std::string_view key);

// The first record of the table whose `key` (by default "id") equals the
// value; none when there is none.
boost::json::object* Find(boost::json::array& table, std::int64_t value, std::string_view key = "id");
// Replaces the record of the same id, or appends it.
boost::json::object& Upsert(boost::json::array& table, boost::json::object record);
// Removes every record of that id; false when there was none.
bool Remove(boost::json::array& table, std::int64_t id);
// One above the highest id of the table (1 for an empty one).
std::int64_t NextId(const boost::json::array& table);

}  // namespace Velmo::Server::Tables
