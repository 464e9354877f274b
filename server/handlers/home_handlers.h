// "home/notice" of the local server: the badges counted from the player's
// state (presents waiting, friend requests received) and the banners,
// appeal strip and campaign of the master fixture.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterHomeHandlers(HandlerRegistry& registry);

}  // namespace Velmo::Server
