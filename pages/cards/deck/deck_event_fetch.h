// The deck page's first entry while a special-work event runs: the event's
// status, then (for a player who joined it) its deck content, so the
// special carousel starts from the server's special deck.
#pragma once

#include <cstdint>
#include <functional>

namespace Velmo::Pages::Cards {

// Asks the server for the event's status and, when the player has joined
// it, the event's deck content, then runs `done` once. Nothing is asked for
// an event id below 1. A request the server refuses (the central error
// handling shows why) or that cannot be made ends the fetch too: the page
// goes on with the event state it already holds rather than wait for ever.
void FetchSpecialWorkEvent(std::int32_t eventId, std::function<void()> done);

}  // namespace Velmo::Pages::Cards
