// The game's clock of a play session: the local server's clock and the
// device's wall clock moved by one shift, so that the client and the
// server agree on the day when a tester moves time on ("date +1d") or
// starts at a date ("--date 2030-04-01"). It runs on with the host clock
// in between, as a phone's clock does. The server's threads read the shift
// while the main thread moves it.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/server_options.h"

namespace Velmo::Cli::Play {

// A move of the game's clock: by a span ("+1d", "-2h", "+30m") or to a
// local date ("2030-04-01", "2030-04-01 12:00").
struct DateMove {
  std::variant<std::chrono::seconds, std::chrono::system_clock::time_point> to;
};

// "+Nd", "+Nh", "+Nm" (or "-N..." back), or a date in the form of
// Server::ParseLocalDate; none with `error` set for anything else.
std::optional<DateMove> ParseDateMove(std::string_view text, std::string& error);

// How much of a date is shown: to the minute, or the day alone (a script's
// transcript, whose minutes depend on how fast the machine runs it).
enum class DateDetail { Minute, Day };

// "yyyy-MM-dd HH:mm" (or "yyyy-MM-dd") of an instant, in local time.
std::string DateText(std::chrono::system_clock::time_point when, DateDetail detail = DateDetail::Minute);

class PlayClock {
 public:
  // `base` is the server's clock before any move (the system clock when
  // none).
  explicit PlayClock(Server::ServerClock base = nullptr);
  // The device's clock goes back to where it was.
  ~PlayClock();
  PlayClock(const PlayClock&) = delete;
  PlayClock& operator=(const PlayClock&) = delete;

  // The clock the server is given: its base plus the shift, as it stands
  // at each reading.
  Server::ServerClock ServerClock() const;
  std::chrono::system_clock::time_point Now() const;
  void Move(const DateMove& move);

 private:
  struct Shared {
    Server::ServerClock base;
    std::atomic<std::int64_t> shiftMilliseconds{0};
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace Velmo::Cli::Play
