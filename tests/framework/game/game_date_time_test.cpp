#include <gtest/gtest.h>

#include "framework/game/game_date_time.h"

namespace Velmo::Game {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Engine::WallClock;

class GameDateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WallClock::Reset();
    WallClock::SetOffsetFromUtc(TimeSpan::FromHours(9));
    WallClock::Pin(DateTime::FromCivil(2021, 4, 1, 11, 59, 30));
    GameDateTime::ResetForTests();
  }
  void TearDown() override {
    WallClock::Reset();
    GameDateTime::ResetForTests();
  }
};

TEST_F(GameDateTimeTest, BeforeAnyResetNowIsTheDeviceClock) { EXPECT_EQ(GameDateTime::Now(), WallClock::LocalNow()); }

TEST_F(GameDateTimeTest, TextResetKeepsTheOffsetAsTheDeviceClockRuns) {
  ASSERT_TRUE(GameDateTime::Reset("2021-04-01 12:00:00"));
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 12:00:00");
  WallClock::Advance(TimeSpan::FromSeconds(90));
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 12:01:30");
  EXPECT_EQ(GameDateTime::Diff(), -TimeSpan::FromSeconds(30));
}

TEST_F(GameDateTimeTest, DeviceInAnotherZoneStillShowsTheServerWallClock) {
  WallClock::SetOffsetFromUtc(TimeSpan::FromHours(-5));
  WallClock::Pin(DateTime::FromCivil(2021, 3, 31, 22, 0, 0));
  GameDateTime::Reset("2021-04-01 12:00:00");
  WallClock::Advance(TimeSpan::FromMinutes(1));
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 12:01:00");
}

TEST_F(GameDateTimeTest, TheDeviceClockBeingChangedMovesNowUntilTheNextReset) {
  GameDateTime::Reset("2021-04-01 12:00:00");
  // The player sets the device clock a day ahead: the game follows the
  // device clock until a response resets the difference again.
  WallClock::Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-02 12:00:00");
  GameDateTime::Reset("2021-04-01 12:00:05");
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 12:00:05");
}

TEST_F(GameDateTimeTest, AnEarlierResetMovesNowBackAndBadTextChangesNothing) {
  GameDateTime::Reset("2021-04-01 12:00:00");
  GameDateTime::Reset("2021-04-01 11:00:00");
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 11:00:00");
  EXPECT_FALSE(GameDateTime::Reset(""));
  EXPECT_FALSE(GameDateTime::Reset("2021/04/01 12:00:00"));
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 11:00:00");
}

TEST_F(GameDateTimeTest, TimestampResetShowsTheInstantInTheDeviceZone) {
  GameDateTime::Reset(static_cast<uint32_t>(1617246000));  // 2021-04-01 03:00:00 UTC
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 12:00:00");
}

TEST_F(GameDateTimeTest, TimestampResetUsesTheZoneOffsetOfThatInstant) {
  // A zone one hour ahead of UTC in winter and two in summer, changing on
  // 2021-03-28 at 01:00 UTC. The device shows a summer time; the server's
  // instant lies in winter and must be shown with the winter offset.
  const DateTime change = DateTime::FromCivil(2021, 3, 28, 1, 0, 0);
  WallClock::SetZone([change](DateTime utc) { return TimeSpan::FromHours(utc < change ? 1 : 2); });
  WallClock::Pin(DateTime::FromCivil(2021, 7, 1, 12, 0, 0));
  GameDateTime::Reset(static_cast<uint32_t>(1610704800));  // 2021-01-15 10:00:00 UTC
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-01-15 11:00:00");
  GameDateTime::Reset(static_cast<uint32_t>(1617238800));  // 2021-04-01 01:00:00 UTC
  EXPECT_EQ(GameDateTime::Now().ToString(), "2021-04-01 03:00:00");
}

}  // namespace
}  // namespace Velmo::Game
