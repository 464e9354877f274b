// The tutorial endpoints answered from the player store: each records the
// step reached and answers what the step granted. The tutorial gacha draws
// its card with the server's dice.
#pragma once

#include "server/handler_registry.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterTutorialHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes);

}  // namespace Velmo::Server
