/*
 * Holds one shift in milliseconds that is added to the server's base clock at each reading, while
 * the device's wall clock is advanced by the same amount at each move. Text becomes a DateMove,
 * and Move reduces either form of it to a difference in milliseconds. The shift and the base live
 * in a shared block, because the clock function handed to the server may outlive the PlayClock.
 */
#include "cli/play/play_clock.h"

#include <charconv>
#include <ctime>

#include "engine/core/date_time.h"
#include "server/command_options.h"

namespace Velmo::Cli::Play {

namespace {

// Limits spans such as "+3650d", which is still accepted; a move to a given date is not measured
// against it.
constexpr std::int64_t kMaxSpanDays = 3650;

}  // namespace

std::optional<DateMove> ParseDateMove(std::string_view text, std::string& error) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    const char unit = text.size() >= 3 ? text.back() : '\0';
    // Drops the sign and the unit, so "-2h" leaves "2" and gives -7200 seconds. The size test
    // keeps the unsigned subtraction from wrapping when the text is a lone sign.
    const std::string_view digits = text.substr(1, text.size() >= 2 ? text.size() - 2 : 0);
    std::int64_t n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    const std::int64_t perUnit = unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : 0;
    // The parse has to use up all the digits, so "+1.5h" is refused at the point. A text with a
    // sign is never tried as a date.
    if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty() && perUnit > 0 &&
        n * perUnit <= kMaxSpanDays * 86400) {
      const std::int64_t seconds = n * perUnit * (text.front() == '-' ? -1 : 1);
      return DateMove{std::chrono::seconds(seconds)};
    }
  } else if (auto when = Server::ParseLocalDate(text)) {
    return DateMove{*when};
  }
  error = "a date is +Nd, +Nh, +Nm (or - for back) or YYYY-MM-DD[ HH:MM[:SS]], not " + std::string(text.substr(0, 40));
  return std::nullopt;
}

std::string DateText(std::chrono::system_clock::time_point when, DateDetail detail) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  const char* format = detail == DateDetail::Day ? "%Y-%m-%d" : "%Y-%m-%d %H:%M";
  const std::size_t n = std::strftime(text, sizeof text, format, &local);
  return std::string(text, n);
}

PlayClock::PlayClock(Server::ServerClock base) : shared_(std::make_shared<Shared>()) {
  shared_->base = base ? std::move(base) : Server::ServerClock([] { return std::chrono::system_clock::now(); });
}

PlayClock::~PlayClock() {
  // Takes back the sum of all moves in one step: after "+1d" and "-2h" the shift is 79200000 ms,
  // and the wall clock goes back by that much.
  Engine::WallClock::Advance(-Engine::TimeSpan::FromMilliseconds(shared_->shiftMilliseconds.load()));
}

Server::ServerClock PlayClock::ServerClock() const {
  return [shared = shared_] { return shared->base() + std::chrono::milliseconds(shared->shiftMilliseconds.load()); };
}

std::chrono::system_clock::time_point PlayClock::Now() const { return ServerClock()(); }

void PlayClock::Move(const DateMove& move) {
  std::chrono::milliseconds by{};
  if (const auto* span = std::get_if<std::chrono::seconds>(&move.to))
    by = *span;
  else
    by = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::get<std::chrono::system_clock::time_point>(move.to) - Now());
  shared_->shiftMilliseconds += by.count();
  // The phone's own clock moves with the server's, so the game's time
  // (the device clock corrected by the last server answer) moves at once.
  Engine::WallClock::Advance(Engine::TimeSpan::FromMilliseconds(by.count()));
}

}  // namespace Velmo::Cli::Play
