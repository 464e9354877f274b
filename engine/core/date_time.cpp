#include "engine/core/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Velmo::Engine {

namespace {
namespace chrono = std::chrono;

// A tick is 100 ns, the unit of DateTime and TimeSpan.
using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kTicksPerDay = 86400LL * TimeSpan::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Civil dates come from <chrono>'s proleptic Gregorian calendar. Its time
// zone database is not complete in the standard library we build with, so
// zone offsets still come from the C library (HostOffsetAt below).
chrono::sys_days SysDays(int64_t daysSinceYearOne) {
  return chrono::sys_days(chrono::days(daysSinceYearOne - kUnixEpochDays));
}

int64_t DaysSinceYearOne(chrono::sys_days day) { return day.time_since_epoch().count() + kUnixEpochDays; }

struct ClockState {
  bool pinned = false;
  DateTime pinnedLocal;
  TimeSpan shift;            // added to the host clock
  WallClock::ZoneRule zone;  // local minus UTC; empty: the host zone
};

ClockState& State() {
  static ClockState s;
  return s;
}

// The host zone's offset from UTC in force at `utc`, daylight saving
// included, as the C library reads the zone (TZ or /etc/localtime).
TimeSpan HostOffsetAt(DateTime utc) {
  const std::time_t at = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  if (localtime_r(&at, &local) == nullptr) return TimeSpan();
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

DateTime HostUtcNow() {
  const Ticks since = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
  return DateTime(kUnixEpochDays * kTicksPerDay + since.count());
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // A day past the month's end runs on into the next month, as <chrono>
  // defines it for a valid year and month.
  const chrono::year_month_day date{chrono::year(year), chrono::month(static_cast<unsigned>(month)),
                                    chrono::day(static_cast<unsigned>(day))};
  int64_t days = DaysSinceYearOne(chrono::sys_days(date));
  int64_t ticks = days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * TimeSpan::kTicksPerSecond +
                  millisecond * kTicksPerMs;
  return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(kUnixEpochDays * kTicksPerDay + seconds * TimeSpan::kTicksPerSecond);
}

int64_t DateTime::ToUnixSeconds() const {
  int64_t t = ticks_ - kUnixEpochDays * kTicksPerDay;
  int64_t s = t / TimeSpan::kTicksPerSecond;
  if (t % TimeSpan::kTicksPerSecond < 0) --s;
  return s;
}

DateTime::Civil DateTime::ToCivil() const {
  int64_t days = ticks_ / kTicksPerDay;
  int64_t rem = ticks_ % kTicksPerDay;
  if (rem < 0) {
    rem += kTicksPerDay;
    --days;
  }
  const chrono::year_month_day date(SysDays(days));
  Civil c{};
  c.year = static_cast<int>(date.year());
  c.month = static_cast<int>(static_cast<unsigned>(date.month()));
  c.day = static_cast<int>(static_cast<unsigned>(date.day()));
  int64_t ms = rem / kTicksPerMs;
  c.millisecond = static_cast<int>(ms % 1000);
  int64_t s = ms / 1000;
  c.second = static_cast<int>(s % 60);
  c.minute = static_cast<int>((s / 60) % 60);
  c.hour = static_cast<int>(s / 3600);
  return c;
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
int DateTime::Hour() const { return ToCivil().hour; }
int DateTime::Minute() const { return ToCivil().minute; }
int DateTime::Second() const { return ToCivil().second; }
int DateTime::Millisecond() const { return ToCivil().millisecond; }

int DateTime::DayOfWeek() const {
  int64_t days = ticks_ / kTicksPerDay;
  if (ticks_ % kTicksPerDay < 0) --days;
  return static_cast<int>(chrono::weekday(SysDays(days)).c_encoding());
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ((ticks_ % kTicksPerDay) + kTicksPerDay) % kTicksPerDay); }

namespace {

// The one reader of date texts. The server's form "yyyy-MM-dd HH:mm:ss" is
// always taken; `general` adds the forms of the general reader: "/" in
// place of both "-" (never a mix), "T" in place of the space, the seconds
// left out, and the date alone (midnight).
std::optional<DateTime> ReadDateText(std::string_view t, bool general) {
  size_t at = 0;
  auto digits = [&](size_t count, int& out) {
    if (at + count > t.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      out = out * 10 + (t[i] - '0');
    }
    at += count;
    return true;
  };
  auto mark = [&](char expected) {
    if (at >= t.size() || t[at] != expected) return false;
    ++at;
    return true;
  };
  const char dateMark = general && t.size() > 4 && t[4] == '/' ? '/' : '-';
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!digits(4, y) || !mark(dateMark) || !digits(2, mo) || !mark(dateMark) || !digits(2, d)) return std::nullopt;
  if (!general || at < t.size()) {
    const char timeMark = general && at < t.size() && t[at] == 'T' ? 'T' : ' ';
    if (!mark(timeMark) || !digits(2, h) || !mark(':') || !digits(2, mi)) return std::nullopt;
    if (!general || at < t.size()) {
      if (!mark(':') || !digits(2, s)) return std::nullopt;
    }
  }
  if (at != t.size()) return std::nullopt;
  const chrono::year_month_day date{chrono::year(y), chrono::month(static_cast<unsigned>(mo)),
                                    chrono::day(static_cast<unsigned>(d))};
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return DateTime::FromCivil(y, mo, d, h, mi, s);
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) { return ReadDateText(text, false); }

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) { return ReadDateText(text, true); }

std::string DateTime::ToString() const {
  Civil c = ToCivil();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

TimeSpan WallClock::LocalOffsetAt(DateTime utc) {
  const ClockState& s = State();
  if (s.zone) return s.zone(utc);
  return HostOffsetAt(utc);
}

TimeSpan WallClock::LocalOffset() { return LocalOffsetAt(UtcNow()); }

DateTime WallClock::UtcNow() {
  const ClockState& s = State();
  if (!s.pinned) return HostUtcNow() + s.shift;
  // The pinned value is local time. Its offset is looked up at the instant
  // the local time would have without one; that is exact except within an
  // offset's width of a change, where local times repeat or are skipped.
  return s.pinnedLocal - LocalOffsetAt(s.pinnedLocal - LocalOffsetAt(s.pinnedLocal));
}

DateTime WallClock::LocalNow() {
  const ClockState& s = State();
  if (s.pinned) return s.pinnedLocal;
  const DateTime utc = HostUtcNow() + s.shift;
  return utc + LocalOffsetAt(utc);
}

void WallClock::Pin(DateTime local) {
  State().pinned = true;
  State().pinnedLocal = local;
}

void WallClock::Advance(TimeSpan by) {
  ClockState& s = State();
  if (s.pinned) {
    s.pinnedLocal = s.pinnedLocal + by;
  } else {
    s.shift = s.shift + by;
  }
}

void WallClock::SetOffsetFromUtc(TimeSpan offset) {
  State().zone = [offset](DateTime) { return offset; };
}

void WallClock::SetZone(ZoneRule rule) { State().zone = std::move(rule); }

void WallClock::Reset() { State() = ClockState{}; }

}  // namespace Velmo::Engine
