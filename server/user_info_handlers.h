// "user/info" answered from the player store. A player's first user info
// fills the record with the tables of the user-info fixture (a long-running
// account: hundreds of cards, every table present), keeping the player's own
// profile from the registration; later ones answer what the store holds.
#pragma once

#include "server/handler_registry.h"

#include <string>

namespace Velmo::Server {

// An empty or unreadable fixture file gives players the registration's
// empty tables; `error` then says why (empty for no file named).
void RegisterUserInfoHandlers(HandlerRegistry& registry, const std::string& fixtureFile, std::string* error = nullptr);

}  // namespace Velmo::Server
