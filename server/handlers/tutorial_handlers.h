// The tutorial endpoints answered from the player store: each records the
// step reached and answers what the step granted, from the tables the
// client reads (the tutorial lesson's row, the tutorial's first card). The
// tutorial gacha draws its option of the gacha tables for free with the
// server's dice.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterTutorialHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

// The cards a player registered before the end of the tutorial starts with:
// the card of each "tutorial/card" row up to a lesson deck's five slots, all
// of them in lesson deck 1, so the tutorial lesson shows each slot's
// "tutorial/deck/lesson" display card and the card stage has a card to name.
// A player past the tutorial is left as it is.
void GrantTutorialStarters(const MasterTables& masters, boost::json::object& user);

}  // namespace Velmo::Server
