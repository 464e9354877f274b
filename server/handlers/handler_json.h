// What the game handlers share for reading posts and editing the player's
// stored state, which is the user-info form of the player record under
// "User" plus the handlers' own keys beside it. The stored state is plain
// JSON, so a table a player has never had is made empty on first use.
#pragma once

#include "server/player_context.h"

#include <boost/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server::HandlerJson {

namespace json = boost::json;

// A post field; 0 or empty when missing or of another kind.
std::int64_t Int(const json::value& post, std::string_view key);
std::string Text(const json::value& post, std::string_view key);
std::int64_t Int(const json::object& record, std::string_view key);
std::string Text(const json::object& record, std::string_view key);
// A post's list of whole numbers; entries of another kind are skipped.
std::vector<std::int64_t> Ints(const json::value& post, std::string_view key);
// A number of a stored record (any numeric kind), 0 when missing.
std::int64_t IntOf(const json::object& record, std::string_view key);
std::string TextOf(const json::object& record, std::string_view key);
// A record field that may carry a fraction (a card's potential bonuses);
// 0 when absent or not a number.
double Real(const json::object& record, std::string_view key);

// The caller's player record, made when the state has none.
json::object& User(PlayerContext& context);
json::object& User(Player& player, const std::string& now);
inline json::object& UserOf(PlayerContext& context) { return User(context); }
// The member as an array or object, made (or made anew) when it is not one.
json::array& ArrayAt(json::object& parent, std::string_view key);
json::object& ObjectAt(json::object& parent, std::string_view key);
// Follows a path of object keys from `root`, making what is missing.
json::object& ObjectPath(json::object& root, std::initializer_list<std::string_view> keys);

// The first entry whose "id" (or another key) equals the value; null when none.
json::object* FindBy(json::array& rows, std::string_view key, std::int64_t value);
const json::object* FindBy(const json::array& rows, std::string_view key, std::int64_t value);
inline json::object* FindById(json::array& rows, std::int64_t id) { return FindBy(rows, "id", id); }
// One more than the largest "id" of the rows, at least `floor`.
std::int64_t NextId(const json::array& rows, std::int64_t floor = 1);
// Replaces the entry of the same "id" or appends the row; the stored row.
json::object& UpsertById(json::array& rows, json::object row);
// Removes every entry of that "id"; false when there was none.
bool RemoveById(json::array& rows, std::int64_t id);

// A 32-bit set as the server writes it (a signed number) with bit
// (id - 1) set; the set itself for an id below 1.
std::int64_t WithBit(std::int64_t set, std::int64_t id);
bool HasBit(std::int64_t set, std::int64_t id);
// The row of the character in a memory table of the player, made from
// `fresh` (with the next id and the character) when there is none.
json::object& RowOfChara(json::array& rows, std::int64_t charaId, json::object fresh);

// Changes the player's number of an item (by item id), adding a row when
// there is none; the changed row as the answers return it. A number that
// drops below 1 is kept as 0 in the answer and the row leaves the store.
json::object AddItem(json::object& user, std::int64_t itemId, std::int64_t delta);
// Adds free units of one currency to the stored record and answers the
// changed rows, as a grant answer's "Currency" carries them.
json::array GrantFreeCurrency(json::object& user, std::int64_t masterId, std::int64_t amount);

// Whether a server time text lies in a row's term, both ends included: a
// bound that is empty or not a time ("yyyy-MM-dd HH:mm:ss") sets no limit.
bool IsTime(std::string_view text);
bool InTerm(const json::object& row, const std::string& now, std::string_view startKey = "startAt",
            std::string_view endKey = "endAt");

// A JSON file's root object; an empty object when the file is missing or
// unreadable (`error` then says why).
json::object LoadObjectFile(const std::string& file, std::string* error = nullptr);

}  // namespace Velmo::Server::HandlerJson
