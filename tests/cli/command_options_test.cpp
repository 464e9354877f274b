// The command-line forms both programs share: a fault ("PATH=KIND[@N]")
// becomes the fault switch the tests use, a start date becomes the instant
// of that local time, and a clock started there runs on at its base's pace;
// the play session's clock moves the server's clock and the device's
// together and puts the device's back when it goes. velmo-server refuses a
// wrong --date or --fault before it starts anything.
#include <gtest/gtest.h>

#include <ctime>

#include "cli/play/play_clock.h"
#include "engine/core/date_time.h"
#include "server/command_options.h"
#include "server/result_code.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Server {
namespace {

using namespace std::chrono_literals;

TEST(CommandOptionsTest, AFaultOptionBecomesItsSwitch) {
  // In rows with ok false the fields after it are fillers, which the loop doesn't compare.
  struct Case {
    const char* text;
    bool ok;
    FaultKind kind;
    const char* path;
    int count;
    std::int32_t code;
  };
  // A missing "@N" means a count of 1, the path "*" becomes the empty path, and a positive number
  // as the kind becomes a result code. Counts of 0 and 1001 are both refused.
  const Case cases[] = {
      {"gacha/draw=stall", true, FaultKind::Stall, "gacha/draw", 1, 0},
      {"gacha/draw=drop@2", true, FaultKind::DropAfterRequest, "gacha/draw", 2, 0},
      {"user/info=cut", true, FaultKind::DropMidBody, "user/info", 1, 0},
      {"*=maintenance@3", true, FaultKind::ResultCode, "", 3, ResultCode::kMaintenance},
      {"shop/buy=100002", true, FaultKind::ResultCode, "shop/buy", 1, 100002},
      {"gacha/draw", false, {}, "", 0, 0},
      {"=stall", false, {}, "", 0, 0},
      {"/gacha=stall", false, {}, "", 0, 0},
      {"gacha draw=stall", false, {}, "", 0, 0},
      {"gacha/draw=explode", false, {}, "", 0, 0},
      {"gacha/draw=stall@0", false, {}, "", 0, 0},
      {"gacha/draw=stall@x", false, {}, "", 0, 0},
      {"gacha/draw=stall@1001", false, {}, "", 0, 0},
      {"gacha/draw=-5", false, {}, "", 0, 0},
      {"gacha/draw=0", false, {}, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const std::optional<Fault> fault = ParseFaultOption(c.text, error);
    // Has to be the fatal form: the lines below read through the optional, which must hold a value
    // for the good rows.
    ASSERT_EQ(fault.has_value(), c.ok) << error;
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(fault->kind, c.kind);
    EXPECT_EQ(fault->path, c.path);
    EXPECT_EQ(fault->count, c.count);
    EXPECT_EQ(fault->resultCode, c.code);
    EXPECT_EQ(fault->stallFor, 0ms) << "a stall holds until the server stops";
  }
  std::string error;
  EXPECT_EQ(ParseFaultOption("*=maintenance", error)->errorText, kMaintenanceNotice);
}

// Builds the expected instant through mktime in the machine's own time zone, so the tests hold
// wherever they run. The struct counts years from 1900 and months from 0: April 2030 is 130 and 3.
std::chrono::system_clock::time_point Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

TEST(CommandOptionsTest, AStartDateIsALocalTime) {
  struct Case {
    const char* text;
    bool ok;
    int hour, minute, second;
  };
  // A time left out means midnight and seconds left out mean 0. A day the month lacks, such as
  // 2030-02-30, is refused rather than carried over into March.
  const Case cases[] = {
      {"2030-04-01", true, 0, 0, 0},
      {"2030-04-01 12:30", true, 12, 30, 0},
      {"2030-04-01T12:30:15", true, 12, 30, 15},
      {"2030-04-01 12:30:15", true, 12, 30, 15},
      {"2030-02-30", false, 0, 0, 0},
      {"2030-4-1", false, 0, 0, 0},
      {"2030-04-01 24:00", false, 0, 0, 0},
      {"2030-04-01 12", false, 0, 0, 0},
      {"2030/04/01", false, 0, 0, 0},
      {"1969-12-31", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"2030-04-01x12:30", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto when = ParseLocalDate(c.text);
    ASSERT_EQ(when.has_value(), c.ok);
    if (c.ok) {
      // The good rows share one date, so the table holds just their times.
      EXPECT_EQ(*when, Local(2030, 4, 1, c.hour, c.minute, c.second));
    }
  }
}

TEST(CommandOptionsTest, AClockStartedAtADateRunsOnAtItsBasesPace) {
  auto now = std::chrono::system_clock::time_point(1000s);
  // The base clock captures `now` by reference, so adding 90 seconds to it below moves the started
  // clock from 00:00:00 to 00:01:30.
  const ServerClock clock = ClockStartingAt(*ParseLocalDate("2030-04-01"), [&now] { return now; });
  EXPECT_EQ(clock(), Local(2030, 4, 1, 0, 0, 0));
  now += 90s;
  EXPECT_EQ(clock(), Local(2030, 4, 1, 0, 1, 30));
}

TEST(PlayClockTest, MovesTheServersClockAndTheDevicesTogether) {
  using Cli::Play::DateMove;
  using Cli::Play::ParseDateMove;
  // Pinned, the device's clock stands still, so a change read below comes from a move and not from
  // time passing.
  Engine::WallClock::Pin(Engine::DateTime::FromCivil(2030, 4, 1, 9, 0, 0));
  auto base = std::chrono::system_clock::time_point(1000s);
  {
    Cli::Play::PlayClock clock([&base] { return base; });
    // Taken once, before any move: the function has to follow later moves of the clock it came
    // from.
    const ServerClock server = clock.ServerClock();
    std::string error;
    clock.Move(*ParseDateMove("+1d", error));
    EXPECT_EQ(server(), base + 24h);
    EXPECT_EQ(Engine::WallClock::LocalNow(), Engine::DateTime::FromCivil(2030, 4, 2, 9, 0, 0));
    // Relative moves add up: one day on and 90 minutes back leave the server 22 hours 30 minutes
    // past the base.
    clock.Move(*ParseDateMove("-90m", error));
    EXPECT_EQ(server(), base + 24h - 90min);
    // A move to an instant replaces the shift instead of adding to it. The server goes from 22:30
    // hours past the base to 48, and the device moves by the same 25:30 hours, to 09:00 on 3
    // April.
    clock.Move(DateMove{base + 48h});
    EXPECT_EQ(server(), base + 48h);
    EXPECT_EQ(Engine::WallClock::LocalNow(), Engine::DateTime::FromCivil(2030, 4, 3, 9, 0, 0));
    // The text cuts off what it doesn't show and never rounds up: 12:30:59 stays 12:30.
    EXPECT_EQ(Cli::Play::DateText(*ParseLocalDate("2030-04-01 12:30:59")), "2030-04-01 12:30");
    EXPECT_EQ(Cli::Play::DateText(*ParseLocalDate("2030-04-01 23:59:59"), Cli::Play::DateDetail::Day), "2030-04-01");
    // In turn: no unit, no number, no sign, an unknown unit, too large a number, a word and a
    // fraction.
    for (const char* wrong : {"+1", "+d", "1d", "+1w", "+99999d", "soon", "+1.5h"}) {
      SCOPED_TRACE(wrong);
      EXPECT_FALSE(ParseDateMove(wrong, error));
    }
  }
  // The inner block has ended, so the play clock's destructor has already run.
  EXPECT_EQ(Engine::WallClock::LocalNow(), Engine::DateTime::FromCivil(2030, 4, 1, 9, 0, 0))
      << "the device's clock is back where it was";
  // Removes the pin, which is process-wide and would otherwise reach later tests.
  Engine::WallClock::Reset();
}

// velmo-server reads the two options before it starts a server.
TEST(CommandOptionsTest, VelmoServerRefusesAWrongDateOrFault) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  for (const Case& c : {Case{"--date soon", "velmo-server: --date takes YYYY-MM-DD[ HH:MM[:SS]], not soon"},
                        Case{"--fault gacha/draw", "velmo-server: a fault is PATH=KIND[@N], not gacha/draw"},
                        Case{"--fault gacha/draw=explode", "velmo-server: a fault's kind is stall, drop, cut"},
                        Case{"--date", "velmo-server: --date needs a value"}}) {
    SCOPED_TRACE(c.arguments);
    // The shell gives the program an empty input and joins its error output to its standard
    // output, so the message is found whichever one it is written to.
    const Velmo::Testing::CommandResult result =
        Velmo::Testing::RunCommand(std::string(VELMO_SERVER_PROGRAM) + " " + c.arguments + " </dev/null 2>&1");
    EXPECT_EQ(result.status, 2);
    // Looks for the message anywhere in the output, so the expected text may be just its
    // beginning.
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
  }
}

}  // namespace
}  // namespace Velmo::Server
