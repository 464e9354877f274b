// The prize-winner registry, the lottery results and the refund (its own
// handlers, refund_handlers.h) answered
// from the player store and the prize fixture: applications are checked
// and kept per lottery, the address search reads the fixture's postal-code
// table, a lottery's outcome is drawn once per player from the server's
// seeded generator and kept, and refund applications are kept in the
// player's record.
#pragma once

#include "server/handler_registry.h"
#include "server/outcome_random.h"

#include <string>

namespace Velmo::Server {

// An unreadable fixture leaves the tables empty; `error` then says why.
void RegisterPrizeHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const std::string& fixtureFile,
                           std::string* error = nullptr);

}  // namespace Velmo::Server
