/*
 * Turns the text of the date and fault options into values the server can use: an instant, a clock
 * that starts there, and a Fault. The parsers accept a text only as a whole and return none for
 * anything else; the fault parser also words an error for the user. A parsed date is meant to feed
 * ClockStartingAt, which shifts another clock by a fixed offset.
 */
#include "server/command_options.h"

#include <charconv>
#include <ctime>

#include "server/result_code.h"

namespace Velmo::Server {

namespace {

// Exactly `digits` decimal digits at `at`; the value, or none.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t digits) {
  // Keeps the loop inside the text, so callers may ask for any position.
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsPathChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '/';
}

// Accepts "*" alone as the wildcard; inside a longer path the star is refused, as are dots and
// spaces. "gacha/draw" passes, "/gacha/draw" does not.
bool IsPath(std::string_view path) {
  if (path == "*") return true;
  if (path.empty() || path.size() > 128 || path.front() == '/' || path.back() == '/') return false;
  for (char c : path)
    if (!IsPathChar(c)) return false;
  return true;
}

// The number must fill the text: "12x", "-5", an empty text and a value too large for int all give
// none.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-') return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseLocalDate(std::string_view text) {
  // yyyy-MM-dd, then optionally " HH:mm" or "THH:mm", then optionally ":ss".
  if (text.size() != 10 && text.size() != 16 && text.size() != 19) return std::nullopt;
  // For "2030-04-01 12:00" the year is read at 0, the month at 5, the day at 8, the hour at 11 and
  // the minute at 14. The separators between them are checked on their own.
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  if (text.size() > 10) {
    const auto h = Digits(text, 11, 2), m = Digits(text, 14, 2);
    if ((text[10] != ' ' && text[10] != 'T') || !h || !m || text[13] != ':') return std::nullopt;
    hour = *h;
    minute = *m;
    if (text.size() == 19) {
      const auto s = Digits(text, 17, 2);
      if (text[16] != ':' || !s) return std::nullopt;
      second = *s;
    }
  }
  // The day has no upper limit here, because the month's length is left to the mktime check below.
  if (*year < 1970 || *month < 1 || *month > 12 || *day < 1 || hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  std::tm local{};
  // tm counts years from 1900 and months from 0, so 2030-04 becomes 130 and 3.
  local.tm_year = *year - 1900;
  local.tm_mon = *month - 1;
  local.tm_mday = *day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // Lets mktime work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  // mktime also rewrites `local`: 2030-02-30 comes back as March 2, so its day no longer equals
  // 30.
  const std::time_t seconds = std::mktime(&local);
  // mktime moves a day past the month's end into the next month: such a
  // date names no real day.
  if (seconds == static_cast<std::time_t>(-1) || local.tm_mday != *day || local.tm_mon != *month - 1)
    return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

ServerClock ClockStartingAt(std::chrono::system_clock::time_point start, ServerClock base) {
  if (!base) base = [] { return std::chrono::system_clock::now(); };
  // Measured once, before `base` is moved into the clock. With base at 10:00 and start at 12:00
  // the offset is two hours, so when base reads 10:05 the new clock reads 12:05.
  const auto offset = start - base();
  return [base = std::move(base), offset] { return base() + offset; };
}

// "user/info=700001@2" splits at the first "=" into the path and "700001@2", then at "@" into code
// 700001 and count 2. Checks run in the order count, path, kind, and the first failure sets
// `error`; on success `error` is left as it was.
std::optional<Fault> ParseFaultOption(std::string_view text, std::string& error) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    error = "a fault is PATH=KIND[@N], not " + std::string(text.substr(0, 80));
    return std::nullopt;
  }
  const std::string_view path = text.substr(0, equals);
  std::string_view kind = text.substr(equals + 1);
  int count = 1;
  if (const std::size_t at = kind.find('@'); at != std::string_view::npos) {
    const std::optional<int> n = Number(kind.substr(at + 1));
    if (!n || *n < 1 || *n > 1000) {
      error = "a fault's @N is a number of requests from 1 to 1000, not " + std::string(kind.substr(at + 1, 20));
      return std::nullopt;
    }
    count = *n;
    kind = kind.substr(0, at);
  }
  if (!IsPath(path)) {
    error = "a fault's path is an endpoint path such as gacha/draw, or *, not " + std::string(path.substr(0, 80));
    return std::nullopt;
  }
  Fault fault;
  if (kind == "stall") {
    fault = Fault::StallUntilReleased();
  } else if (kind == "drop") {
    fault = Fault::DropAfterRequest();
  } else if (kind == "cut") {
    fault = Fault::DropMidBody();
  } else if (kind == "maintenance") {
    fault = Fault::Result(ResultCode::kMaintenance, std::string(kMaintenanceNotice));
  } else if (const std::optional<int> code = Number(kind); code && *code > 0) {
    // Reached only when no word matched; 0 is refused, and the result carries an empty message.
    fault = Fault::Result(*code, "");
  } else {
    error = "a fault's kind is stall, drop, cut, maintenance or a result code, not " + std::string(kind.substr(0, 40));
    return std::nullopt;
  }
  if (path != "*") fault.ForPath(std::string(path));
  return fault.Times(count);
}

}  // namespace Velmo::Server
