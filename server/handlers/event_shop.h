// The event shop's purchase ("event/shop/item/buy" and the kind paths) by
// the event's own shop table: diamonds per piece of the row, its reward
// group per piece, at most the row's upper limit of purchases (counted in
// the event's state, where the client reads what is left), and only while
// the event can be played and the row's window holds.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterEventShopHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
