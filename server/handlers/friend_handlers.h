// The friend endpoints of the local server, over the players it holds: a
// request writes a row on both sides (1 sent, 2 received), an acceptance
// makes both rows friends (3), a cancel, reject or release removes both. A
// gift sent once a day to a friend waits with the friend until received;
// the sender gains friend points, the receiver takes the waiting gifts as
// friend points too, and both days are kept for the gift history.
#pragma once

#include "server/handler_registry.h"

namespace Velmo::Server {

void RegisterFriendHandlers(HandlerRegistry& registry);

// The public profile of a player record, as friend and profile answers
// give it.
boost::json::object ProfileOf(const std::string& playerId, const boost::json::object& user);

}  // namespace Velmo::Server
