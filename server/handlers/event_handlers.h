// The event endpoints answered from the player store and the event
// fixture (server/fixtures/events.json: the scheduled events and their
// kinds). Every request name is served on its common path ("event/work/end")
// and on the path of each kind ("event/tvr/work/end"). A player's event
// state is kept under "Event" in the stored state, one module per kind; the
// answers carry it, and the endpoints change it as they imply (entering an
// event joins it, a purchase adds the item, a guild is founded, a message
// posted on its board). Work and lesson outcomes come from the server's
// seeded generator.
#pragma once

#include <string>
#include <vector>

#include "server/handler_registry.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

// An unreadable fixture leaves every event without a kind; `error` says why.
void RegisterEventHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const std::string& fixtureFile,
                           std::string* error = nullptr);

// The request names of the event endpoints, as path tails ("work/end").
const std::vector<std::string>& EventRequestPaths();

}  // namespace Velmo::Server
