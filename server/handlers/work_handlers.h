// "work/start", "work/skip", "work/end" and "work/retire" answered from the
// player store: a start spends the activity points and marks the work
// running, a skip or end scores it with the server's dice, raises its stage
// and grants experience and an item, and a retire stops it.
#pragma once

#include "server/handler_registry.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterWorkHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes);

}  // namespace Velmo::Server
