// The present box of the local server: the presents of the player record
// not yet received, those received, and the receipt of one or all, which
// moves each present into the table of its reward kind (diamonds, cards,
// items, tickets, costumes, emblems) and marks it received. A present of a
// kind the server does not hold is marked received without a grant.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterPresentHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
