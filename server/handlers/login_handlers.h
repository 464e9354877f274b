// "user/login" of the local server: the login of the day. On the player's
// first login of a game day (the day turns at the reset hour of the
// constants table, 5 o'clock by default) every login bonus in its term
// moves the player one day on and puts that day's rewards into the present
// box; a bonus past its last day starts again when it repeats and is over
// when it does not. Later logins of the same game day grant nothing and
// answer no "Login" record. The answer always carries the account's links.
#pragma once

#include "server/handler_registry.h"
#include "server/master_tables.h"

#include <string>
#include <string_view>

namespace Velmo::Server {

void RegisterLoginHandlers(HandlerRegistry& registry, const MasterTables& masters);

// The hour the game day turns at (constant 46, read as the client reads
// it; 5 when the table lacks it or it is not an hour).
int ResetHour(const MasterTables& masters);

// The game day of a server time text ("yyyy-MM-dd HH:mm:ss") as
// "yyyy-MM-dd": the calendar day of the moment `resetHour` hours earlier.
// Empty when the text is not such a time.
std::string GameDayOf(std::string_view serverTime, int resetHour);

}  // namespace Velmo::Server
