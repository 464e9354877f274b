// What a played lesson or work leaves on the cards that played it: the
// cards of a team, and experience to those cards and to their characters
// (a character the player has no row of yet gets one).
#pragma once

#include "server/handlers/handler_json.h"
#include "server/master_tables.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmo::Server::CardGrowth {

namespace json = boost::json;

// The ids of the owned cards of a team ("Lesson" or "Work" decks), in
// team order; slots 1 to `slots`, empty and unknown cards left out.
std::vector<std::int64_t> TeamCards(json::object& user, std::string_view deckKind, std::int64_t deckNo, int slots);

// Adds experience to each owned card of the ids and to its character; the
// changed rows go to the answer's "Card" and "Chara".
void Grow(const MasterTables& masters, json::object& user, const std::vector<std::int64_t>& cardIds,
          std::int64_t cardExperience, std::int64_t charaExperience, json::object& answerUser);

}  // namespace Velmo::Server::CardGrowth
