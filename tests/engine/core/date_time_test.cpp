#include <gtest/gtest.h>

#include "engine/core/date_time.h"

namespace Velmo::Engine {
namespace {

TEST(DateTimeTest, ParseAndFormatTheServerForm) {
  struct Case {
    const char* text;
    bool ok;
  };
  for (const Case& c : {Case{"2021-04-01 12:00:00", true}, Case{"2024-02-29 23:59:59", true},
                        Case{"2023-02-29 00:00:00", false}, Case{"2021-4-01 12:00:00", false},
                        Case{"2021-04-01T12:00:00", false}, Case{"2021-04-01 24:00:00", false},
                        Case{"", false}, Case{"2021-04-01 12:00:00 ", false}, Case{"abcd-ef-gh ij:kl:mn", false}}) {
    SCOPED_TRACE(c.text);
    auto parsed = DateTime::Parse(c.text);
    EXPECT_EQ(parsed.has_value(), c.ok);
    if (parsed) {
      EXPECT_EQ(parsed->ToString(), c.text);
    }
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
  EXPECT_EQ((DateTime::FromCivil(2021, 4, 2) - t).TotalSeconds(), 12 * 3600 + 30);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(), "1970-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromCivil(2000, 3, 1).ToUnixSeconds(), 951868800);
  EXPECT_EQ(t.Date().ToString(), "2021-04-01 00:00:00");
}

TEST(DateTimeTest, WallClockCanBePinnedShiftedAndZoned) {
  WallClock::Reset();
  WallClock::SetOffsetFromUtc(TimeSpan::FromHours(9));
  WallClock::Pin(DateTime::FromCivil(2021, 4, 1, 11, 59, 30));
  EXPECT_EQ(WallClock::LocalNow().ToString(), "2021-04-01 11:59:30");
  EXPECT_EQ(WallClock::UtcNow().ToString(), "2021-04-01 02:59:30");
  WallClock::Advance(TimeSpan::FromSeconds(5));
  EXPECT_EQ(WallClock::LocalNow().ToString(), "2021-04-01 11:59:35");
  WallClock::Reset();
  DateTime before = WallClock::LocalNow();
  WallClock::Advance(TimeSpan::FromDays(1));
  EXPECT_GE((WallClock::LocalNow() - before).TotalHours(), 24.0);
  WallClock::Reset();
}

}  // namespace
}  // namespace Velmo::Engine
