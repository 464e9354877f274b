// The app's date rules over a pinned server clock: the phase dates the app
// carries, the start of the game day, the remaining and elapsed texts at
// each unit's bound, term texts, ages and month names.
#include "app/shell/date_time_util.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::App::DateTimeUtil {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

// Runs the date functions against a clock that stands still until a test moves it with At. The
// fixture supplies a small master package with the reset hour and the message templates, so the
// expected texts are short and known. The start of the game day is remembered between calls, which
// is why the cache is dropped before and after a test. The service phase dates are the exception:
// they come from a text resource that the phase test registers itself.
class DateRules : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCache();
    // The game day starts at 05:00 in these tests. Tables are described first and become readable
    // only through the Load call at the end.
    master.Table("constant", {"id", "name", "value"}, {{46, "RESET_HOUR", "5"}});
    // The templates put the number where {0} stands, so 23 hours reads "23h". Message 656 is a
    // plain prefix and keeps its trailing space. Id 955 is left out of the run of day names, which
    // leaves Wednesday without a text.
    master.Table("message", {"id", "messageId", "message", "messageKo"},
                 {{170, "profile_play_status_total_login_date_number", "{0}d", "{0}d"},
                  {854, "common_hour", "{0}h", "{0}h"},
                  {844, "form_time_min", "{0}m", "{0}m"},
                  {845, "form_time_sec", "{0}s", "{0}s"},
                  {656, "work_remain_time", "left ", "left "},
                  {952, "common_day_sun", "SUN", "SUN"},
                  {953, "common_day_mon", "MON", "MON"},
                  {954, "common_day_tue", "TUE", "TUE"},
                  {956, "common_day_thu", "THU", "THU"},
                  {957, "common_day_fri", "FRI", "FRI"},
                  {958, "common_day_sat", "SAT", "SAT"}});
    master.Load();
  }
  void TearDown() override { ResetCache(); }

  void At(DateTime now) { clock.Set(now); }

  Tools::PinnedClock clock{DateTime::FromCivil(2024, 5, 10, 12, 0, 0)};
  Tools::MasterFixture master{"date_rules"};
};

TEST_F(DateRules, TheGameDayStartsAtTheResetHourAndIsKeptForADay) {
  // One second before the reset hour the game day is still the one that began on the 9th.
  At(DateTime::FromCivil(2024, 5, 10, 4, 59, 59));
  EXPECT_EQ(LastResetDateTime(), DateTime::FromCivil(2024, 5, 9, 5, 0, 0));
  // Dropping the remembered value makes the next answer a fresh calculation, so the bound itself
  // is tested and not the caching.
  ResetCache();
  At(DateTime::FromCivil(2024, 5, 10, 5, 0, 0));
  EXPECT_EQ(LastResetDateTime(), DateTime::FromCivil(2024, 5, 10, 5, 0, 0));
  // Kept until a whole day has passed since it, then worked out again.
  At(DateTime::FromCivil(2024, 5, 11, 4, 59, 59));
  // The clock is 23:59:59 past the remembered start here. One second later the full day is reached
  // and the start moves to the 11th.
  EXPECT_EQ(LastResetDateTime(), DateTime::FromCivil(2024, 5, 10, 5, 0, 0));
  At(DateTime::FromCivil(2024, 5, 11, 5, 0, 0));
  EXPECT_EQ(LastResetDateTime(), DateTime::FromCivil(2024, 5, 11, 5, 0, 0));
  EXPECT_EQ(GetDateSwitchResetHour(), 5);
}

TEST_F(DateRules, RemainingAndPastTimesShowTheirLargestUnitOnly) {
  const DateTime now = DateTime::FromCivil(2024, 5, 10, 12, 0, 0);
  At(now);
  // The functions take dates as text, so each moment is written out and has to be parsed again on
  // the way in.
  auto text = [](DateTime when) { return when.ToString(); };
  struct Case {
    TimeSpan ahead;
    const char* remaining;
  };
  // Smaller units are cut off, not rounded: 23 h 59 min stays "23h" and 3 days 23 h stays "3d". A
  // unit takes over exactly at its bound, as 24 h does with "1d".
  const Case cases[] = {
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23h"},
      {TimeSpan::FromHours(24), "1d"},
      {TimeSpan::FromDays(3) + TimeSpan::FromHours(23), "3d"},
      {TimeSpan::FromMinutes(1), "1m"},
      {TimeSpan::FromSeconds(59), "59s"},
      {TimeSpan(), "0s"},
      {-TimeSpan::FromHours(5), "0s"},  // already over
  };
  // Each span is used in both directions, ahead of now for the remaining time and behind it for
  // the elapsed time. The negative span therefore also covers a past date that lies in the future,
  // which reads "0s".
  for (const Case& c : cases) {
    EXPECT_EQ(GetRemainingTimeStringNonePrefix(text(now + c.ahead)), c.remaining) << c.remaining;
    EXPECT_EQ(GetPastTimeString(text(now - c.ahead)), c.remaining) << c.remaining;
  }
  EXPECT_EQ(GetRemainingTimeString(text(now + TimeSpan::FromMinutes(5))), "left 5m");
  // The third text has the shape of a date but month 13, day 40 and hour 99. Unreadable input
  // gives an empty text or a zero span, unlike a date already over, which gives "0s".
  for (const char* unreadable : {"", "soon", "2024-13-40 99:00:00"}) {
    EXPECT_EQ(GetRemainingTimeString(unreadable), "") << unreadable;
    EXPECT_EQ(GetPastTimeString(unreadable), "") << unreadable;
    EXPECT_EQ(GetRemainingTime(unreadable), TimeSpan()) << unreadable;
  }
  EXPECT_EQ(GetRemainingTime(text(now + TimeSpan::FromSeconds(30))), TimeSpan::FromSeconds(30));
  // A moment 30 seconds ago gives zero, not minus 30 seconds.
  EXPECT_EQ(GetRemainingTime(text(now - TimeSpan::FromSeconds(30))), TimeSpan());
}

TEST_F(DateRules, TermsAreInclusiveAndUnreadableBoundsAreOpen) {
  At(DateTime::FromCivil(2024, 5, 10, 12, 0, 0));
  struct Case {
    const char* start;
    const char* end;
    bool inside;
  };
  const Case cases[] = {
      {"2024-05-10 12:00:00", "", true},            // starts at this second
      {"2024-05-10 12:00:01", "", false},           // a second later
      {"", "2024-05-10 12:00:00", true},            // ends at this second
      {"", "2024-05-10 11:59:59", false},           // ended a second ago
      {"", "", true},                               // no bounds at all
      {"not a date", "2024-05-11 00:00:00", true},  // an unreadable start is open
      {"2024-05-01 00:00:00", "2024-05-31 00:00:00", true},
  };
  // The clock stays at 12:00:00 for all rows, so the one-second differences in the bounds decide
  // the result.
  for (const Case& c : cases) EXPECT_EQ(IsInTerm(c.start, c.end), c.inside) << c.start << " / " << c.end;
}

TEST_F(DateRules, TheServicePhasesFollowTheDatesTheAppCarries) {
  // Neighbouring phases share dates. Row 64 opens the album button and the notification, row 66
  // starts the service end, row 67 ends the notification and starts the refund, and row 68 ends
  // the refund and starts the final end.
  Engine::Resources::RegisterText("master/constant",
                                  "id,name,value\n64,A,2030-01-01 00:00:00\n66,B,2030-02-01 00:00:00\n"
                                  "67,C,2030-03-01 00:00:00\n68,D,2030-06-01 00:00:00\n");
  struct Case {
    DateTime now;
    bool album, notice, serviceEnd, refund, endForever;
  };
  // The album button, service end and final end have no closing date and stay true once reached.
  // The notification and the refund do close, one second after their last date.
  const Case cases[] = {
      {DateTime::FromCivil(2029, 12, 31, 23, 59, 59), false, false, false, false, false},
      {DateTime::FromCivil(2030, 1, 1, 0, 0, 0), true, true, false, false, false},
      {DateTime::FromCivil(2030, 2, 1, 0, 0, 0), true, true, true, false, false},
      {DateTime::FromCivil(2030, 3, 1, 0, 0, 0), true, true, true, true, false},  // both terms hold their bound
      {DateTime::FromCivil(2030, 3, 1, 0, 0, 1), true, false, true, true, false},
      {DateTime::FromCivil(2030, 6, 1, 0, 0, 0), true, false, true, true, true},
      {DateTime::FromCivil(2030, 6, 1, 0, 0, 1), true, false, true, false, true},
  };
  for (const Case& c : cases) {
    At(c.now);
    const std::string when = c.now.ToString();
    EXPECT_EQ(IsInTermShowAlbumButton(), c.album) << when;
    EXPECT_EQ(IsInTermAlbumNotification(), c.notice) << when;
    EXPECT_EQ(IsInTermServiceEnd(), c.serviceEnd) << when;
    EXPECT_EQ(IsInTermRefund(), c.refund) << when;
    EXPECT_EQ(IsInTermEndForever(), c.endForever) << when;
  }
  // Removes the registered table so that later tests do not read these dates.
  Engine::Resources::Clear();
  // The app carries no home-music event: the home page keeps its music.
  EXPECT_FALSE(IsChangeBgmEventDate());
}

TEST_F(DateRules, TermTextsAgesAndMonthNames) {
  // 3 March 2019 was a Sunday: the week runs through the day messages in
  // their order, and the day without a text (Wednesday) shows none.
  const char* const week[] = {"3/3(SUN) 18:05", "3/4(MON) 18:05", "3/5(TUE) 18:05", "3/6() 18:05",
                              "3/7(THU) 18:05", "3/8(FRI) 18:05", "3/9(SAT) 18:05"};
  // Month and day carry no leading zero in this form, while the time keeps two digits.
  for (int day = 0; day < 7; ++day)
    EXPECT_EQ(ToTermsString(DateTime::FromCivil(2019, 3, 3 + day, 18, 5, 0)), week[day]) << day;
  EXPECT_EQ(ToTermsString(DateTime::FromCivil(2019, 3, 5, 7, 0, 0)), "3/5(TUE) 07:00");
  // This form pads month and day, and drops the seconds along with the day name.
  EXPECT_EQ(ToTermStringWithoutDateOfWeek("2019-03-03 18:05:09"), "03/03 18:05");
  EXPECT_EQ(ToTermStringWithoutDateOfWeek("never"), "");
  const DateTime birth = DateTime::FromCivil(2006, 7, 20, 0, 0, 0);
  // The age rises at the start of the birthday: 2024 - 2006 = 18, less one while 20 July is still
  // ahead.
  EXPECT_EQ(CalculateAge(DateTime::FromCivil(2024, 7, 19, 23, 0, 0), birth), 17);
  EXPECT_EQ(CalculateAge(DateTime::FromCivil(2024, 7, 20, 0, 0, 0), birth), 18);
  // Day 30 is past day 20, but June comes before July, so the month has to be compared before the
  // day.
  EXPECT_EQ(CalculateAge(DateTime::FromCivil(2024, 6, 30, 0, 0, 0), birth), 17);
  EXPECT_EQ(GetMonthName("2024-03-09 00:00:00"), "March");
  // A date without a time part is readable as well.
  EXPECT_EQ(GetMonthName("2024-12-31"), "December");
  EXPECT_EQ(GetMonthName(""), "");
}

}  // namespace
}  // namespace Velmo::App::DateTimeUtil
