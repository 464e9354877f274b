// The profile endpoints of the local server: another player's public
// profile, and the edits of the player's own names, introduction, gender
// and profile deck, each answered with the value now stored.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterProfileHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
