// What a played lesson or work leaves on the cards that played it: the
// cards of a team, and experience to those cards and to their characters
// (a character the player has no row of yet gets one).
#pragma once

#include "server/handlers/handler_json.h"
#include "server/master_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Server::CardGrowth {

namespace json = boost::json;

// The ids of the owned cards of a team ("Lesson" or "Work" decks), in
// team order; slots 1 to `slots`, empty and unknown cards left out.
std::vector<std::int64_t> TeamCards(json::object& user, std::string_view deckKind, std::int64_t deckNo, int slots);

// The player's record of the character, made (with no experience and the
// player's gender, which the client matches it by) when there is none.
json::object& CharaRecord(json::object& user, std::int64_t charaId);

// Adds experience to each owned card of the ids and to its character; the
// changed rows go to the answer's "Card" and "Chara".
void Grow(const MasterTables& masters, json::object& user, const std::vector<std::int64_t>& cardIds,
          std::int64_t cardExperience, std::int64_t charaExperience, json::object& answerUser);

// The experience of the card's level cap: the rarity's highest level less
// "CARD_EXCEED_ADD_LEVEL" levels for each limit break not yet done, read in
// the card level table. A level-up never takes a card past it. None for a
// card whose master, rarity or cap level the tables lack.
std::optional<std::int64_t> CapExperience(const MasterTables& masters, const json::object& card);

// A limit break by duplicate cards: each spent card of the same master adds
// its own limit breaks plus one, up to "MAX_TALENT" in all. A spent card
// that is locked, the home-page or profile card, or in a team is refused,
// as the limit-break popup never offers it.
struct ExceedByCards {
  std::int64_t exceed = 0;  // the target's new count
  std::string refusal;      // empty when the break may go ahead
};
ExceedByCards ExceedBySpending(const MasterTables& masters, json::object& user, const json::object& target,
                               const std::vector<std::int64_t>& spent);

}  // namespace Velmo::Server::CardGrowth
