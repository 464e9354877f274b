// The card endpoints answered from the player store: level-up, limit
// breaks, lock, sale, the favourite cards, the potential board and the
// card registration. A card the player does not own is refused.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterCardHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
