/*
 * Checks reading, writing and arithmetic of calendar times, and the clock that turns UTC into
 * local time. The strict reader takes one form and gives back the same text when written out,
 * while the general reader takes several more. The clock tests share static state: they call Reset
 * before they pin, shift or zone the clock and usually again at the end, so that one does not
 * decide the result of the next. The host zone test also changes the TZ variable of the process
 * and puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace Velmo::Engine {
namespace {

TEST(DateTimeTest, ParseAndFormatTheServerForm) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The refusals cover a day the year lacks (2023 is no leap year), a month of one digit, the hour
  // 24, a T between date and time, and a space at the end. Length and digits must fit exactly.
  for (const Case& c :
       {Case{"2021-04-01 12:00:00", true}, Case{"2024-02-29 23:59:59", true}, Case{"2023-02-29 00:00:00", false},
        Case{"2021-4-01 12:00:00", false}, Case{"2021-04-01T12:00:00", false}, Case{"2021-04-01 24:00:00", false},
        Case{"", false}, Case{"2021-04-01 12:00:00 ", false}, Case{"abcd-ef-gh ij:kl:mn", false}}) {
    SCOPED_TRACE(c.text);
    auto parsed = DateTime::Parse(c.text);
    EXPECT_EQ(parsed.has_value(), c.ok);
    if (parsed) {
      EXPECT_EQ(parsed->ToString(), c.text);
    }
  }
}

// The one date reader in its two uses: the exact server form, and the
// general reader of master and player dates with the forms it adds.
TEST(DateTimeTest, TheGeneralReaderAddsItsFormsToTheServerForm) {
  struct Case {
    const char* text;
    std::optional<DateTime> general;  // none: refused
    bool exact;                       // the exact reader takes it too
  };
  const DateTime at = DateTime::FromCivil(2024, 1, 2, 10, 20, 30);
  // Parts left out of a text count as zero: without seconds 10:20 is 10:20:00, and a date alone is
  // midnight.
  const DateTime minute = DateTime::FromCivil(2024, 1, 2, 10, 20);
  const DateTime day = DateTime::FromCivil(2024, 1, 2);
  const Case cases[] = {
      {"2024-01-02 10:20:30", at, true},
      {"2024/01/02 10:20:30", at, false},
      {"2024-01-02T10:20:30", at, false},
      {"2024/01/02T10:20", minute, false},
      {"2024-01-02 10:20", minute, false},
      {"2024-01-02", day, false},
      {"2024/01/02", day, false},
      {"2024-01/02", std::nullopt, false},  // the separators of a date do not mix
      {"2024/01-02 10:20:30", std::nullopt, false},
      {"2024-01-02 10", std::nullopt, false},
      {"2024-01-02 10:20:30Z", std::nullopt, false},
      {"2024-01-02 ", std::nullopt, false},
      {"2024-01-02t10:20:30", std::nullopt, false},
      {"2024.01.02", std::nullopt, false},
      {"24-01-02", std::nullopt, false},
      {"2023-02-29", std::nullopt, false},
      {"2024-01-02 10:60", std::nullopt, false},
      {"", std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Compares optionals, so a refused text must give none and an accepted one the exact time.
    EXPECT_EQ(DateTime::ParseGeneral(c.text), c.general);
    EXPECT_EQ(DateTime::Parse(c.text).has_value(), c.exact);
  }
}

TEST(DateTimeTest, CivilPartsArithmeticAndUnixTime) {
  DateTime t = DateTime::FromCivil(2021, 4, 1, 11, 59, 30);
  EXPECT_EQ(t.Year(), 2021);
  EXPECT_EQ(t.Month(), 4);
  EXPECT_EQ(t.Day(), 1);
  EXPECT_EQ(t.Hour(), 11);
  EXPECT_EQ(t.DayOfWeek(), 4);  // a Thursday
  EXPECT_EQ((t + TimeSpan::FromSeconds(30)).ToString(), "2021-04-01 12:00:00");
  // From 11:59:30 to the next midnight is 12 hours and 30 seconds, 43230 in all.
  EXPECT_EQ((DateTime::FromCivil(2021, 4, 2) - t).TotalSeconds(), 12 * 3600 + 30);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(), "1970-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromCivil(2000, 3, 1).ToUnixSeconds(), 951868800);
  EXPECT_EQ(t.Date().ToString(), "2021-04-01 00:00:00");
}

TEST(DateTimeTest, CalendarEdges) {
  struct Case {
    int y, m, d;
    const char* text;
    int weekday;
  };
  // The years test the leap rule: 2000 divides by 400 and has a February 29, 2100 does not. 1969
  // lies before Unix time zero, and the first and last rows are the ends of the four-digit years.
  // Weekdays count from Sunday as 0.
  for (const Case& c : {Case{1, 1, 1, "0001-01-01 00:00:00", 1}, Case{1969, 12, 31, "1969-12-31 00:00:00", 3},
                        Case{2000, 2, 29, "2000-02-29 00:00:00", 2}, Case{2100, 3, 1, "2100-03-01 00:00:00", 1},
                        Case{9999, 12, 31, "9999-12-31 00:00:00", 5}}) {
    SCOPED_TRACE(c.text);
    const DateTime t = DateTime::FromCivil(c.y, c.m, c.d);
    EXPECT_EQ(t.ToString(), c.text);
    EXPECT_EQ(t.DayOfWeek(), c.weekday);
    EXPECT_EQ(DateTime::Parse(c.text), t);
  }
  // Ticks count from the first day of year 1, so that day is 0.
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks(), 0);
  EXPECT_FALSE(DateTime::Parse("1900-02-29 00:00:00"));
  EXPECT_FALSE(DateTime::Parse("0000-01-01 00:00:00"));
  // A day past the month's end runs on into the next month.
  EXPECT_EQ(DateTime::FromCivil(2021, 2, 29).ToString(), "2021-03-01 00:00:00");
}

TEST(DateTimeTest, WallClockCanBePinnedShiftedAndZoned) {
  WallClock::Reset();
  WallClock::SetOffsetFromUtc(TimeSpan::FromHours(9));
  // Pin takes a local time: with an offset of 9 hours, 11:59:30 here is 02:59:30 in UTC.
  WallClock::Pin(DateTime::FromCivil(2021, 4, 1, 11, 59, 30));
  EXPECT_EQ(WallClock::LocalNow().ToString(), "2021-04-01 11:59:30");
  EXPECT_EQ(WallClock::UtcNow().ToString(), "2021-04-01 02:59:30");
  WallClock::Advance(TimeSpan::FromSeconds(5));
  EXPECT_EQ(WallClock::LocalNow().ToString(), "2021-04-01 11:59:35");
  WallClock::Reset();
  DateTime before = WallClock::LocalNow();
  WallClock::Advance(TimeSpan::FromDays(1));
  // After the reset the clock runs again and Advance shifts it. Some real time may pass between
  // the two readings, so the difference can be slightly over 24 hours.
  EXPECT_GE((WallClock::LocalNow() - before).TotalHours(), 24.0);
  WallClock::Reset();
}

TEST(DateTimeTest, TheHostZoneOffsetIsTheOneInForceAtTheInstantAsked) {
  // A POSIX zone rule needs no zone files: Central European time, one hour
  // ahead in winter, two in summer.
  const char* saved = std::getenv("TZ");
  // Copied before setenv, which may make the pointer from getenv invalid.
  const std::string previous = saved ? saved : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  // Makes the C library read TZ again; a changed variable alone need not reach its zone data.
  tzset();
  WallClock::Reset();
  EXPECT_EQ(WallClock::LocalOffsetAt(DateTime::FromCivil(2021, 1, 15, 10, 0, 0)), TimeSpan::FromHours(1));
  EXPECT_EQ(WallClock::LocalOffsetAt(DateTime::FromCivil(2021, 7, 1, 10, 0, 0)), TimeSpan::FromHours(2));
  // The change itself: 2021-03-28 01:00 UTC.
  EXPECT_EQ(WallClock::LocalOffsetAt(DateTime::FromCivil(2021, 3, 28, 0, 59, 59)), TimeSpan::FromHours(1));
  // The instants asked for are in UTC. One second after 00:59:59 the summer offset holds, so the
  // change belongs to the new side.
  EXPECT_EQ(WallClock::LocalOffsetAt(DateTime::FromCivil(2021, 3, 28, 1, 0, 0)), TimeSpan::FromHours(2));
  if (saved) {
    setenv("TZ", previous.c_str(), 1);
  } else {
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    unsetenv("TZ");
  }
  tzset();
}

TEST(DateTimeTest, AnInjectedZoneRuleDecidesTheOffsets) {
  WallClock::Reset();
  const DateTime change = DateTime::FromCivil(2021, 3, 28, 1, 0, 0);
  // The rule is given UTC, not local time, and holds its own copy of the change instant.
  WallClock::SetZone([change](DateTime utc) { return TimeSpan::FromHours(utc < change ? 1 : 2); });
  WallClock::Pin(DateTime::FromCivil(2021, 7, 1, 12, 0, 0));
  EXPECT_EQ(WallClock::LocalOffset(), TimeSpan::FromHours(2));
  EXPECT_EQ(WallClock::UtcNow().ToString(), "2021-07-01 10:00:00");
  EXPECT_EQ(WallClock::LocalOffsetAt(DateTime::FromCivil(2021, 1, 1)), TimeSpan::FromHours(1));
  // A fixed offset set later replaces the rule.
  WallClock::SetOffsetFromUtc(TimeSpan::FromHours(9));
  // The rule would give 1 hour for January, so 9 shows that it is no longer asked.
  EXPECT_EQ(WallClock::LocalOffsetAt(DateTime::FromCivil(2021, 1, 1)), TimeSpan::FromHours(9));
  WallClock::Reset();
}

}  // namespace
}  // namespace Velmo::Engine
