// The shop endpoints answered from the player store: shop items, card-box
// extensions, costumes, exchanges and stamina recovery. Purchases are free
// here: the local server keeps no price tables.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterShopHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
