// The producer event's plays by the content's event tables: the centre
// choice, the gift of centre points (with the centre's gift rewards it
// passes), the rehearsal (its lesson-point cost and gains times the boost,
// centre points and a roulette stamp) and the roulette drawn once its
// stamps are full.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterEventPrdHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

}  // namespace Velmo::Server
