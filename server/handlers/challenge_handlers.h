// The missions answered from the player store: the info is the stored
// progress of the player's record (and of its event modules, when the
// state holds any), and a claim receives the claimed missions up to their
// current step with a free-currency reward per mission.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterChallengeHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
