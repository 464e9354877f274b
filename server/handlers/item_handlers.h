// The item endpoints of the local server: the use of an item, and the
// refill of lesson or activity points with the recovery items of the
// master fixture. Using more than the player holds is refused.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterItemHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
