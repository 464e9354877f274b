// The event story endpoints, played by the event's story table
// ("event/<module>/memory/story"): the list's info ("event/memory/story/info"),
// the ticket unlock ("memory/story/unlock": the conditions met, the story
// released and the tickets paid, spent once: a story already unlocked is
// answered as it stands, so a request sent again after a lost answer pays
// nothing twice), the ending's catch-up ("memory/story/unlock/ending": the
// opening read and the event closed for the player or over) and the start
// of a story ("memory/story/start": only an unlocked story). The opening
// stories open once the player has joined the event and the ending once the
// player's event is closed; every answer settles them first. Registered
// after the event handlers, whose answers of the stored state they replace.
#pragma once

#include "server/handler_registry.h"
#include "server/handlers/event_rows.h"
#include "server/master_tables.h"

#include <boost/json.hpp>

namespace Velmo::Server {

void RegisterEventStoryHandlers(HandlerRegistry& registry, const MasterTables& masters);

namespace EventStory {

// The player's story record of the event (its unlock and read marks), made
// on first use.
boost::json::object& RecordOf(PlayerContext& context, const EventRows::EventOf& event);

}  // namespace EventStory

}  // namespace Velmo::Server
