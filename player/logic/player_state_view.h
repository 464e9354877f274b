// Read access to the stored player state that several rule files share: the
// player's record in an event's module and the work record chosen for an
// event id and an encore flag. Everything points into the store and holds
// until the store's lists change.
#pragma once

#include <cstdint>

#include "player/event/event_records.h"
#include "player/records/work.h"

namespace Velmo::Logic {

// The player's record in the stored module of the event's kind; none for an
// event that has no kind.
const EventUser* StoredEventUser(std::int32_t eventId);

// Event id 0: the player's plain works whatever the flag; any other event:
// its module's encores when the flag is set, else its works. An event of no
// kind selects an empty record.
const BaseWork& ChosenWork(std::int32_t eventId, bool isEncore);

}  // namespace Velmo::Logic
