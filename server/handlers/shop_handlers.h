// The shop endpoints: shop items, card-box extensions, costumes, exchanges
// and stamina recovery, priced by the shop master tables.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterShopHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
