// "work/start", "work/skip", "work/end" and "work/retire" answered from the
// player store and the work tables: a start spends the activity points and
// marks the work running, a skip or end plays the level the work stands at
// (score by the server's dice, experience, and on clearing the level its
// rewards and the next level, the last one completing the work), and a
// retire stops it.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterWorkHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

}  // namespace Velmo::Server
