// The command-line forms that velmo-server and `velmo play` share: a start
// date ("--date 2030-04-01" or "2030-04-01 12:00[:00]", "T" in place of the
// space; the host's local time, as the server's time texts are) and a fault
// ("--fault gacha/draw=stall", "user/info=700001@2": the path, what goes
// wrong, and for how many requests).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/fault_switches.h"
#include "server/server_options.h"

namespace Velmo::Server {

// The instant of a local date and time; none when the text is not one of
// the forms above or names no real day.
std::optional<std::chrono::system_clock::time_point> ParseLocalDate(std::string_view text);

// A clock that starts at `start` and runs on at the pace of `base` (the
// system clock when none).
ServerClock ClockStartingAt(std::chrono::system_clock::time_point start, ServerClock base = nullptr);

// The maintenance notice a "maintenance" fault answers with.
inline constexpr std::string_view kMaintenanceNotice = "ただいまメンテナンス中です。しばらくお待ちください。";

// "PATH=KIND[@N]": PATH an endpoint path ("*" every path); KIND "stall"
// (held until the server stops), "drop" (the request takes effect, the
// connection closes without an answer), "cut" (the answer breaks off
// midway), "maintenance" or a result code; N the number of requests it
// hits (1 when left out). None with `error` set for anything else.
std::optional<Fault> ParseFaultOption(std::string_view text, std::string& error);

// The help line of the two options.
inline constexpr std::string_view kFaultOptionHelp =
    "make the next request(s) to PATH fail: KIND stall, drop, cut, maintenance or a result code; @N for N requests";
inline constexpr std::string_view kDateOptionHelp =
    "start the game's clock at a local date, YYYY-MM-DD[ HH:MM[:SS]] (\"T\" may stand for the space)";

}  // namespace Velmo::Server
