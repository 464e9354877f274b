// The event endpoints that keep the player's own records of an event in the
// event's module: the special work deck ("event/deck/save": only the
// player's own cards) and the read marks of the event's stories
// ("event/memory/story/end": the read mark of the player's gender).
// Registered after the event handlers, whose answers of the stored state
// they replace.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

namespace Velmo::Server {

void RegisterEventRecordHandlers(HandlerRegistry& registry, const MasterTables& masters);

}  // namespace Velmo::Server
