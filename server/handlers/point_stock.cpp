/*
 * Works out a player's lesson or activity points from the stored stock, the recovery time and the
 * master tables, and writes spends and additions back to the record. No running total is stored:
 * the regenerating part is recomputed from the time left on every read. Spending and adding both
 * ask for that same total first, so a refusal happens before the record is touched. Times are kept
 * as text and turned into seconds only for the arithmetic.
 */
#include "server/handlers/point_stock.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>

#include "server/handlers/handler_json.h"

namespace Velmo::Server::PointStock {

namespace json = boost::json;
using HandlerJson::IntOf;
using HandlerJson::TextOf;

namespace {

// The names that tell one kind of point from the other: its type in the "point" rows, its two
// fields in the player record and its maximum's column in the "level" rows.
struct Keys {
  const char* type;
  const char* stock;
  const char* recoveryAt;
  const char* maximum;
};

Keys KeysOf(Point point) {
  return point == Point::kLesson ? Keys{"Lesson", "lpStock", "lpRecoveryAt", "maxLp"}
                                 : Keys{"Activity", "apStock", "apRecoveryAt", "maxAp"};
}

// Seconds of a "YYYY-MM-DD HH:MM:SS" text on a zone-free scale: only
// differences between two of them are used.
std::optional<std::int64_t> SecondsOf(const std::string& text) {
  // The fixed length keeps the reads below inside the text. The separators themselves are not
  // compared.
  if (text.size() != 19) return std::nullopt;
  int fields[6] = {};
  constexpr std::size_t kStarts[6] = {0, 5, 8, 11, 14, 17};
  constexpr std::size_t kLengths[6] = {4, 2, 2, 2, 2, 2};
  for (std::size_t i = 0; i < 6; ++i) {
    const char* first = text.data() + kStarts[i];
    const char* last = first + kLengths[i];
    const auto [end, error] = std::from_chars(first, last, fields[i]);
    if (error != std::errc() || end != last) return std::nullopt;
  }
  std::tm parts{};
  parts.tm_year = fields[0] - 1900;
  parts.tm_mon = fields[1] - 1;
  parts.tm_mday = fields[2];
  parts.tm_hour = fields[3];
  parts.tm_min = fields[4];
  parts.tm_sec = fields[5];
  // Read as UTC here and written as UTC by TextOfSeconds, so the host's time zone cannot shift a
  // stored time.
  return static_cast<std::int64_t>(timegm(&parts));
}

std::string TextOfSeconds(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return std::string(text, n);
}

std::int64_t Maximum(const MasterTables& masters, const json::object& user, const Keys& keys) {
  const std::int64_t experience = IntOf(user, "experience");
  std::int64_t maximum = 0;
  for (const json::object& row : masters.Rows("level")) {
    // The last row that qualifies wins, so the rows must rise by totalExperience: with totals 0,
    // 100 and 300, an experience of 150 takes the second row's maximum.
    if (IntOf(row, "totalExperience") <= experience) maximum = IntOf(row, keys.maximum);
  }
  return std::max<std::int64_t>(maximum, 0);
}

std::int64_t IntervalSeconds(const MasterTables& masters, const Keys& keys) {
  for (const json::object& row : masters.Rows("point")) {
    if (TextOf(row, "type") == keys.type) return std::max<std::int64_t>(IntOf(row, "recoveryMinutes"), 0) * 60;
  }
  // Without a row for the type there is no interval, and Regenerated then reports the part as
  // full.
  return 0;
}

// Seconds until the regenerating part is full; 0 once it is.
std::int64_t SecondsToFull(const json::object& user, const Keys& keys, std::int64_t now) {
  const std::optional<std::int64_t> at = SecondsOf(TextOf(user, keys.recoveryAt));
  // A recovery time that is missing, unreadable or past counts as full.
  return at && *at > now ? *at - now : 0;
}

std::int64_t Regenerated(std::int64_t maximum, std::int64_t interval, std::int64_t toFull) {
  if (interval <= 0 || toFull <= 0) return maximum;
  // Rounded up, so a started interval costs a whole point: with a maximum of 10, an interval of
  // 300 seconds and 301 still to run, 2 points are missing and 8 remain.
  const std::int64_t missing = (toFull + interval - 1) / interval;
  return std::clamp<std::int64_t>(maximum - missing, 0, maximum);
}

}  // namespace

std::int64_t Current(const MasterTables& masters, const json::object& user, Point point, const std::string& now) {
  const Keys keys = KeysOf(point);
  const std::int64_t nowSeconds = SecondsOf(now).value_or(0);
  const std::int64_t part =
      Regenerated(Maximum(masters, user, keys), IntervalSeconds(masters, keys), SecondsToFull(user, keys, nowSeconds));
  return part + std::max<std::int64_t>(IntOf(user, keys.stock), 0);
}

bool Spend(const MasterTables& masters, json::object& user, Point point, std::int64_t cost, const std::string& now) {
  if (cost < 0 || Current(masters, user, point, now) < cost) return false;
  const Keys keys = KeysOf(point);
  const std::int64_t stock = std::max<std::int64_t>(IntOf(user, keys.stock), 0);
  // A stock that covers the cost leaves the recovery time alone.
  if (stock >= cost) {
    user[keys.stock] = stock - cost;
    return true;
  }
  user[keys.stock] = 0;
  const std::int64_t nowSeconds = SecondsOf(now).value_or(0);
  const std::int64_t interval = IntervalSeconds(masters, keys);
  if (interval > 0) {
    // Starts from the pending recovery time, or from now when the part is full. With a stock of 3,
    // a full part of 10, a cost of 5 and an interval of 300 seconds, the stock drops to 0,
    // recovery ends 600 seconds from now, and Current reads 8.
    const std::int64_t from = nowSeconds + SecondsToFull(user, keys, nowSeconds);
    user[keys.recoveryAt] = TextOfSeconds(from + (cost - stock) * interval);
  }
  return true;
}

bool Add(const MasterTables& masters, json::object& user, Point point, std::int64_t amount, const std::string& now) {
  const Keys keys = KeysOf(point);
  if (amount < 0) return false;
  for (const json::object& row : masters.Rows("point")) {
    if (TextOf(row, "type") != keys.type) continue;
    const std::int64_t limit = IntOf(row, "upperLimit");
    // The limit holds for stock and regenerating part together: at a limit of 100 and 95 points
    // now, 5 more are accepted and 6 refused. A limit of 0 means none.
    if (limit > 0 && Current(masters, user, point, now) + amount > limit) return false;
    break;
  }
  user[keys.stock] = std::max<std::int64_t>(IntOf(user, keys.stock), 0) + amount;
  return true;
}

std::optional<Point> PointOfType(std::string_view type) {
  if (type == "Lesson") return Point::kLesson;
  if (type == "Activity") return Point::kActivity;
  return std::nullopt;
}

void AddStocks(json::object& answer, const json::object& user) {
  for (const char* key : {"lpStock", "lpRecoveryAt", "apStock", "apRecoveryAt"}) {
    const json::value* v = user.if_contains(key);
    // A field the record lacks is answered as null, so the four keys are present in every answer.
    answer[key] = v != nullptr ? *v : json::value(nullptr);
  }
}

std::string Later(const std::string& now, std::int64_t seconds) {
  const std::optional<std::int64_t> at = SecondsOf(now);
  return at ? TextOfSeconds(*at + seconds) : now;
}

}  // namespace Velmo::Server::PointStock
