// The present box of the local server: the presents of the player record
// not yet received, those received, and the receipt of one or all, which
// moves each present into the table of its reward kind (diamonds, cards,
// items, tickets, costumes, emblems) and marks it received. A present of a
// kind the server does not hold is marked received without a grant. The
// presents of the reward schedule rows that run now arrive in the box
// once per player (each reward of the row's group a present) before the
// box is read or counted.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterPresentHandlers(HandlerRegistry& registry, const MasterTables& masters);
// Puts the presents of the running schedule rows the player has not had
// yet into the player's box.
void DeliverScheduledPresents(const MasterTables& masters, PlayerContext& context);

}  // namespace Velmo::Server
