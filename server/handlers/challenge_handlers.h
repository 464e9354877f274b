// The missions of the local server: the info answers the stored progress of
// the player's record (and of its event modules, when the state holds
// any); a claim receives the claimed steps by the mission tables: a step
// the player's value has reached and that was not received before, each
// paid with its step row's reward group, once (a step already received is
// refused, and so is a claim whose rewards the player cannot take whole).
// Receiving the last step of every beginner mission completes them and
// pays the completion's reward group.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterChallengeHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
