// The challenge boards of the events of kind mcp. Their common missions
// count the player's plays through the server's one mission counter
// (mission_progress.h): every lesson and work played while such an event
// can be played adds one to each of its missions of that content type
// ("LessonClear", "WorkClear"). The board endpoints:
// the info ("event/mcp/challenge/info") answers the event state; a panel
// claim ("event/mcp/challenge/receive") receives a common mission step the
// value has reached, with every lower step not yet received (a received
// step stands for the lower ones); a centre claim
// ("event/mcp/challenge/board/receive") receives a board's centre reward
// once every panel of the board is achieved. A claim of what was received
// already answers the state as it stands and pays nothing, so a request
// sent again after a lost answer is acted on once; a claim the value has
// not reached is refused. Registered after the event handlers, whose
// answers of the stored state they replace.
#pragma once

#include <string_view>

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterEventMcpHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
