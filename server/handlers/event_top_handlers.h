// The event top page's endpoints of the local server for the events of the
// content set: "event/info" (the player's event state with the player's own
// ranking in each module, from the points every stored player and the
// content set's rivals earned),
// "event/start" (joins the event while it is shown) and "event/end" (closes
// it for a joined player once play and the ranking aggregation are over,
// granting the ranking reward of the player's rank from the event's
// "ranking/reward" table), also on the kind paths "event/<kind>/...". A
// start or end sent again after the player joined or ended changes nothing
// and pays nothing twice; an end the player cannot make yet is refused
// (100001). Events the content set does not hold keep the fixture's answers
// (registered before these).
#pragma once

#include "server/handler_registry.h"
#include "server/handlers/event_ranking_handlers.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterEventTopHandlers(HandlerRegistry& registry, const MasterTables& masters, const EventRivals& rivals);

}  // namespace Velmo::Server
