// Civil date and time without a time zone, in 100-nanosecond ticks since
// 0001-01-01 00:00:00, and the device's wall clock. The clock is injectable:
// tests pin it or shift it to play a device whose clock is changed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Engine {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(s * kTicksPerSecond)); }
  static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms * 10'000); }
  static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * 86400 * kTicksPerSecond); }
  static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(h * 3600 * kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(m * 60 * kTicksPerSecond); }

  constexpr int64_t ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  // NOLINTNEXTLINE(modernize-use-nullptr): a false report on the defaulted comparison, which has no pointer
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  // Out-of-range parts are not checked here; Parse does the checking.
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  // Seconds since 1970-01-01 00:00:00 as a civil time of the same instant
  // (no zone applied).
  static DateTime FromUnixSeconds(int64_t seconds);

  // Exactly "yyyy-MM-dd HH:mm:ss", the server's form; anything else is none.
  static std::optional<DateTime> Parse(std::string_view text);
  // The general reader, for date texts of master tables and the player's
  // state: the server's form, or it with "/" in place of both "-", with "T"
  // in place of the space, without its seconds, or the date alone
  // (midnight). Out-of-range parts and any other form are none.
  static std::optional<DateTime> ParseGeneral(std::string_view text);
  // "yyyy-MM-dd HH:mm:ss".
  std::string ToString() const;

  constexpr int64_t ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
  DateTime Date() const;  // midnight of the same day
  int64_t ToUnixSeconds() const;

  constexpr DateTime operator+(TimeSpan s) const { return DateTime(ticks_ + s.ticks()); }
  constexpr DateTime operator-(TimeSpan s) const { return DateTime(ticks_ - s.ticks()); }
  constexpr TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
  // NOLINTNEXTLINE(modernize-use-nullptr): a false report on the defaulted comparison, which has no pointer
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  struct Civil {
    int year, month, day, hour, minute, second, millisecond;
  };
  Civil ToCivil() const;
  int64_t ticks_ = 0;
};

// The device clock. By default the host's local time; a test can pin it to a
// value (it then moves only when advanced) or shift it.
class WallClock {
 public:
  // Local time minus UTC in force at an instant given in UTC.
  using ZoneRule = std::function<TimeSpan(DateTime utc)>;

  static DateTime LocalNow();
  static DateTime UtcNow();
  // Local time minus UTC at the current moment.
  static TimeSpan LocalOffset();
  // Local time minus UTC at the instant `utc`: daylight saving and other
  // changes of the zone make it differ from the current offset.
  static TimeSpan LocalOffsetAt(DateTime utc);

  static void Pin(DateTime local);
  static void Advance(TimeSpan by);
  // A zone with one offset all year round, or a zone of the test's own;
  // either replaces the host zone until Reset.
  static void SetOffsetFromUtc(TimeSpan offset);
  static void SetZone(ZoneRule rule);
  static void Reset();
};

}  // namespace Velmo::Engine
