// The score of a played work by the rules the client keeps, from the same
// master tables: each picked set scores its card's value in the work's
// attribute (the card's level share of its parameter range, its potential
// bonus and its base), and a team whose top line holds a character in the
// part it has a skill for adds the top line's power once, each card's
// value times the boost of the activity points spent, times its part's
// skill value where the skill fires. A skip scores three turns of the top
// line's first three cards times the boost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "server/master_tables.h"

namespace Velmo::Server::WorkScores {

namespace json = boost::json;

// A player's card's value in attribute 1, 2 or 3 (0 for another).
float CardValue(const MasterTables& masters, const json::object& card, std::int64_t attribute);
// The boost bought with `usedAp` points (constants 17 to 21).
std::int64_t Boost(const MasterTables& masters, std::int64_t usedAp);
// The part-skill score of the team's top line; 0 when no part skill fires.
float PassiveScore(const MasterTables& masters, json::object& user, std::int64_t workId, std::int64_t deckNo,
                   std::int64_t attribute, std::int64_t boost);
// The same by a part-skill table of its own (an event's work or encore).
float PassiveScore(const MasterTables& masters, json::object& user, const std::string& skills, std::int64_t deckNo,
                   std::int64_t attribute, std::int64_t boost);
// The picked sets' values of an end's turns.
float PickedScore(const MasterTables& masters, json::object& user, const json::value& post, std::int64_t attribute);
// The twelve slots of a work team; a slot without an owned card is null.
std::vector<const json::object*> TeamSlots(json::object& user, std::int64_t deckNo);
float SkipScore(const MasterTables& masters, json::object& user, std::int64_t deckNo, std::int64_t attribute,
                std::int64_t boost);
// Halves away from zero, as the client rounds a shown score.
std::int64_t Whole(float score);
// The activity points a play may spend: one of the boosts, 1 to 5.
bool IsBoostPoints(std::int64_t usedAp);
// Whether an end's turns are turns the game can have played with the team
// `deckNo` of the player (or the team the caller's event plays): at most
// three turns of at most three picks, each pick one of the top line's
// cards with an appeal type of 1 to 3, and no more than the three appeal
// cards dealt in all.
bool PlayableTurns(json::object& user, std::int64_t deckNo, const json::value& post,
                   const std::vector<const json::object*>* team = nullptr);
// The cards an end's turns played, each once, in the order played.
std::vector<std::int64_t> PlayedCards(const json::value& post);
// Whether an end's turns are those of a kept end (no turns count as none).
bool SameTurns(const json::object& kept, const json::value& post);
// A kept answer's rows of one of the player's tables, each as the player's
// table holds it now (found by id), or as kept where the table has none.
json::array RowsAsStored(const json::object& user, const char* table, const json::array& rows);

}  // namespace Velmo::Server::WorkScores
