// The item endpoints of the local server: the use of an item, and the
// refill of lesson or activity points with the recovery items of the item
// table (its "Lesson" and "Activity" rows, by their effect) or of the
// master fixture. Using more than the player holds is refused.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterItemHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
