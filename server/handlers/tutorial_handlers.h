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
// The caller gives it to a new player, whatever step they start at.
void GrantTutorialStarters(const MasterTables& masters, boost::json::object& user);

// A new player's record: the starting cards, then each tutorial step up to
// `tutorialStep` taken as the client reports it (the member choice names
// the first member, the tutorial draw is drawn with the server's dice), so a
// player registered past the tutorial holds what one who played it holds.
void StartNewPlayer(const MasterTables& masters, OutcomeRandom& outcomes, PlayerContext& context,
                    std::int64_t tutorialStep);

}  // namespace Velmo::Server
