// The schedule terms of the term events (the kinds whose folder has a
// "schedule" table): points earned while a term runs count for that term
// as well as for the event, and pass that term's point rewards
// ("point/reward/<term>"); the player's own score in the event state holds
// one row per term the player earned points in, with its rank among the
// players of that term. Events without terms are left as they are.
#pragma once

#include "server/handlers/event_ranking.h"
#include "server/handlers/event_rows.h"

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Server::EventKindTerms {

namespace json = boost::json;

// The id of the term that runs at `now` (its [startAt, endAt], both
// included); 0 between terms or for an event without terms.
std::int64_t CurrentTermId(const MasterTables& masters, const EventRows::EventOf& event, const std::string& now);

// Adds `added` points to the running term's row of `points` (made on first
// use) and grants the term's point rewards the new term total passes.
void AddTermPoints(const MasterTables& masters, PlayerContext& context, const EventRows::EventOf& event,
                   std::int64_t added, json::object& answerUser, json::array& rewards);

// Appends to `myself` the player's own score of every term the player
// earned points in.
void AddTermScores(const MasterTables& masters, PlayerContext& context, const EventRows::EventOf& event,
                   const std::vector<EventRival>* rivals, json::array& myself);

}  // namespace Velmo::Server::EventKindTerms
