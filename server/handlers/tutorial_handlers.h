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

}  // namespace Velmo::Server
