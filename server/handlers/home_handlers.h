// "home/notice" of the local server: the badges counted from the player's
// state (presents waiting, the scheduled ones delivered first, mission
// steps reached by the mission tables and not received, friend requests
// received) and the banners, appeal strip and campaign of the
// master fixture.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterHomeHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
