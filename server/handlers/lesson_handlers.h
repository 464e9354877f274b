// The lesson endpoints of the local server, by the stage rows of the
// lesson tables. A start takes the stage's lesson points, draws the turn
// data (partners, each deck card's choice and drops) with the server's
// dice and keeps the running lesson in the player's state; an end or skip
// clears the stage, grants the row's experience to the player, the deck's
// cards and their characters, the drops of the cards played, the stage's
// reward and a talk unlock; a restart answers the kept turn data and a
// retire ends the running record.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterLessonHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

}  // namespace Velmo::Server
