// The gacha endpoints of the local server: the gachas of the master tables
// with the player's draw counts, and a draw that takes the price of its
// draw option (diamonds, a ticket or friend points), draws from the
// option's bundles by their odds with the server's dice, counts the draw
// and writes the diamond history.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterGachaHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

}  // namespace Velmo::Server
