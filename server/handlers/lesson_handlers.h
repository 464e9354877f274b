// The lesson endpoints of the local server. A start draws the turn data
// from the server's dice and keeps the running lesson in the player's
// state; an end or skip clears the stage, grants experience, character
// progress, a talk unlock and a drop item, all drawn the same way; a
// restart answers the kept turn data and a retire ends the running record.
#pragma once

#include "server/handler_registry.h"
#include "server/outcome_random.h"

namespace Velmo::Server {

void RegisterLessonHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes);

}  // namespace Velmo::Server
