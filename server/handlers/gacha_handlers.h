// The gacha endpoints of the local server: the gachas of the master
// fixture with the player's draw counts, and a draw that takes its price
// (diamonds, a ticket or friend points), draws cards from the gacha's pool
// with the server's dice, counts the draw and writes the diamond history.
#pragma once

#include "server/handler_registry.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterGachaHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes);

}  // namespace Velmo::Server
