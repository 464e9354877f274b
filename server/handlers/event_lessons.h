// The event lesson endpoints of the local server ("event/lesson/..." and
// the kind paths "event/<kind>/lesson/..."), by the event's own tables of
// the content set ("event/<module>/lesson" and the tables beside it). A
// start, in the event's play window, takes the stage's lesson points and
// decides the turns as the main lessons do, each turn also carrying its
// share of the row's event points and the lesson tickets it wins by the
// row's ticket odds; an end or skip grants what a main lesson grants, adds
// the event points of the turns played (the whole row's on a skip) to the
// player's event total, the tickets won and the point rewards passed, and
// clears the stage in the event's state. A restart or retire is the common
// lesson one.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterEventLessonHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters);

}  // namespace Velmo::Server
