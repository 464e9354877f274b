// The item endpoints of the local server: the use of an item, and the
// refill of lesson or activity points with recovery items: the rows of the
// content's item table (or, for an event's recovery, of the event's item
// table) whose type names the point ("Lesson", "Activity"), each worth its
// effect. Using more than the player holds, an item of another type, or a
// refill past the point's upper limit is refused with nothing taken.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterItemHandlers(HandlerRegistry& registry, const MasterTables& masters);
// The event recovery, "event/recovery/point/item" and its kind forms;
// registered after the event handlers, whose answers it replaces.
void RegisterEventRecoveryHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
