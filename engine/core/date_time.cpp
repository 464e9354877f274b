#include "engine/core/date_time.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace Velmo::Engine {

namespace {
constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kTicksPerDay = 86400LL * TimeSpan::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's method).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

struct ClockState {
  bool pinned = false;
  DateTime pinnedLocal;
  TimeSpan shift;                      // added to the host clock
  std::optional<TimeSpan> zoneOffset;  // local minus UTC, when set
};

ClockState& State() {
  static ClockState s;
  return s;
}

TimeSpan HostOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime HostUtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
  return DateTime((kUnixEpochDays * kTicksPerDay) + us * 10);
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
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
  Civil c{};
  CivilFromDays(days - kUnixEpochDays, c.year, c.month, c.day);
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
  int64_t days = ticks_ / kTicksPerDay;  // 0001-01-01 was a Monday
  return static_cast<int>((days % 7 + 8) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ((ticks_ % kTicksPerDay) + kTicksPerDay) % kTicksPerDay); }

std::optional<DateTime> DateTime::Parse(std::string_view t) {
  if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
    return std::nullopt;
  auto num = [&](size_t at, size_t len, int& out) {
    out = 0;
    for (size_t i = at; i < at + len; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      out = out * 10 + (t[i] - '0');
    }
    return true;
  };
  int y, mo, d, h, mi, s;
  if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, s))
    return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  return FromCivil(y, mo, d, h, mi, s);
}

std::string DateTime::ToString() const {
  Civil c = ToCivil();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                c.second);
  return buf;
}

TimeSpan WallClock::LocalOffset() {
  const ClockState& s = State();
  return s.zoneOffset ? *s.zoneOffset : HostOffset();
}

DateTime WallClock::UtcNow() {
  const ClockState& s = State();
  if (s.pinned) return s.pinnedLocal - LocalOffset();
  return HostUtcNow() + s.shift;
}

DateTime WallClock::LocalNow() {
  const ClockState& s = State();
  if (s.pinned) return s.pinnedLocal;
  return HostUtcNow() + s.shift + LocalOffset();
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

void WallClock::SetOffsetFromUtc(TimeSpan offset) { State().zoneOffset = offset; }

void WallClock::Reset() { State() = ClockState{}; }

}  // namespace Velmo::Engine
