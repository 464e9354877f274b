// The event work and encore endpoints of the local server
// ("event/work/..." and "event/encore/...", also on the kind paths
// "event/<kind>/work/..."), played by the event's own tables of the content
// set ("event/<module>/work", "work/stage/<id>", "work/skill/passive/<id>",
// "work/odds" and the encore's tables beside them). A start, in the event's
// play window, takes the activity points and marks the work (or encore)
// running in the event's state; an end or skip plays the level the work
// stands at as a plain work does (score, experience, the level's rewards
// on clearing it), adds the level's event points to the player's event
// total with the point rewards they pass, and after a work may open an
// encore by the work's encore odds, for the encore's minutes. An end sent
// again after its run ended gets its first answer back and pays nothing
// twice. A retire stops the run; an encore's retire closes the encore.
// Events the content set does not hold keep the answers of the event
// fixture's handlers (registered before these).
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterEventWorkHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

}  // namespace Velmo::Server
