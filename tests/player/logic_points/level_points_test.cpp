// Level, thresholds and maxima from the level table; LP and AP from the
// stock, the recovery time and the server clock stepped across it.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "masterdata/lookups/time_lookups.h"
#include "player/logic/level_rules.h"
#include "player/logic/point_recovery.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Logic {
namespace {

using Testing::PointsTest;
using Tools::PinnedClock;

// The level tests set a player's experience against a five-row table and read back level,
// thresholds and maxima. The point tests build on this, since the maximum for the level is the
// base from which time still to run is subtracted and to which stock is added. Tests that load
// another level table replace this one for their own run.
class LevelRules : public PointsTest {
 protected:
  void SetUp() override {
    master
        .Table("level", {"id", "totalExperience", "maxLp", "maxAp"},
               {{1, 0, 30, 20}, {2, 100, 32, 21}, {3, 250, 34, 22}, {4, 9000, 50, 30}, {5, 10000, 52, 31}})
        .Load();
  }
};

TEST_F(LevelRules, LevelThresholdsAndMaximaByExperience) {
  struct Case {
    int experience, level, next, nextExp, totalExp, maxLp;
  };
  // Each threshold is tried on and just below its value: 8999 is still level 3, 9000 is level 4.
  // At the last level the next threshold is its own plus the previous step, 10000 + (10000 - 9000)
  // = 11000, and the next level stays 5.
  const Case cases[] = {
      {0, 1, 2, 100, 0, 30},
      {99, 1, 2, 100, 0, 30},
      {100, 2, 3, 250, 100, 32},
      {8999, 3, 4, 9000, 250, 34},
      {9000, 4, 5, 10000, 9000, 50},
      // The highest level's gauge spans the step before it again.
      {10000, 5, 5, 11000, 10000, 52},
      {2000000000, 5, 5, 11000, 10000, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.experience);
    user().experience = c.experience;
    EXPECT_EQ(Level(), c.level);
    EXPECT_EQ(NextLevel(), c.next);
    EXPECT_EQ(NextLevelExp(), c.nextExp);
    EXPECT_EQ(TotalExp(), c.totalExp);
    EXPECT_EQ(MaxLP(), c.maxLp);
  }
}

TEST_F(LevelRules, BelowTheFirstThresholdIsLevelZero) {
  user().experience = 5;
  // Reading the level before the reload matters: a level remembered from the old table would show
  // up below.
  ASSERT_EQ(Level(), 1);
  // A new package: the level is read again from its table.
  master.Table("level", {"id", "totalExperience", "maxLp", "maxAp"}, {{1, 10, 30, 20}, {2, 100, 32, 21}}).Load();
  // Experience is the same 5 as before, so the drop to level 0 comes from the new first threshold
  // of 10 alone. The next level is then the first row.
  user().experience = 5;
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(TotalExp(), 0);
  EXPECT_EQ(NextLevel(), 1);
  EXPECT_EQ(NextLevelExp(), 10);
  EXPECT_EQ(MaxLP(), 0);
}

TEST_F(LevelRules, WithoutALevelTableEverythingIsZero) {
  master.Csv("level", "").Load();
  user().experience = 500;
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(NextLevel(), 0);
  EXPECT_EQ(NextLevelExp(), 0);
  EXPECT_EQ(MaxLP(), 0);
  EXPECT_EQ(MaxAP(), 0);
}

TEST_F(LevelRules, DailyLessonsOpenAtTheConstantsLevel) {
  struct Case {
    const char* unlock;
    int experience;
    bool limited;
  };
  // Experience 100 is level 2 and stays limited by "3", while 250 is level 3 and opens. A value
  // that is not a number sets no limit, even at level 1.
  const Case cases[] = {{"3", 100, true}, {"3", 250, false}, {"ten", 0, false}, {"", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlock);
    master.Table("constant", {"id", "name", "value"}, {{25, "daily_lesson_level", c.unlock}}).Load();
    user().experience = c.experience;
    EXPECT_EQ(IsLimitationContent(), c.limited);
  }
}

// The result is the maximum less one point per started interval, held at 0 or above, plus a stock
// that also counts as at least 0. For 12:10:01, 601 seconds start three intervals of 300, so 50 -
// 3 = 47. The current time is passed in, so no pinned clock is needed.
TEST(RegeneratedPoints, OnePointPerStartedIntervalStillToRun) {
  const Engine::DateTime now = Engine::DateTime::FromCivil(2024, 5, 10, 12, 0, 0);
  struct Case {
    const char* name;
    std::optional<std::string> recoveryAt;
    int maximum, stock, minutes, points;
  };
  const Case cases[] = {
      {"10 minutes ahead", "2024-05-10 12:10:00", 50, 0, 5, 48},
      {"10 min 1 s ahead", "2024-05-10 12:10:01", 50, 0, 5, 47},
      {"12 min 30 s ahead", "2024-05-10 12:12:30", 50, 4, 5, 51},
      {"one second ahead", "2024-05-10 12:00:01", 50, 0, 5, 49},
      {"exactly now", "2024-05-10 12:00:00", 50, 3, 5, 53},
      {"in the past", "2024-05-10 11:00:00", 50, 3, 5, 53},
      {"empty", std::string(), 50, 3, 5, 53},
      {"unset", std::nullopt, 50, 3, 5, 53},
      {"unreadable", "soon", 50, 3, 5, 53},
      {"no recovery interval", "2024-05-10 13:00:00", 50, 3, 0, 53},
      // The regenerating part never goes below 0, nor the stock.
      {"far ahead", "2024-06-10 12:00:00", 50, 0, 5, 0},
      {"far ahead with stock", "2099-01-01 00:00:00", 50, 7, 5, 7},
      {"negative stock", "2024-05-10 11:00:00", 50, -20, 5, 50},
      {"negative maximum", "", -5, 2, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RegeneratedPoints(c.maximum, c.stock, c.minutes, c.recoveryAt, now), c.points);
  }
}

TEST_F(LevelRules, LessonAndWorkPointsFollowTheClockAcrossTheirRecoveryTimes) {
  // A lesson point takes 300 seconds and a work point 180.
  master.Table("point", {"id", "type", "recoveryMinutes"}, {{1, "Lesson", 5}, {2, "Activity", 3}}).Load();
  user().experience = 9000;  // maxima 50 and 30
  user().lpStock = 2;
  user().lpRecoveryAt = "2024-05-10 12:12:30";
  user().apRecoveryAt = "2024-05-10 12:06:00";
  struct Step {
    int advanceSeconds;
    int lp, ap;
    int lpSeconds;
  };
  // Each advance counts from the step before, so the order of rows matters: 150 + 1 + 209 = 360
  // seconds reaches 12:06:00. At the start 750 seconds are three LP intervals, 50 - 3 + 2 = 49,
  // and 360 seconds are two AP intervals, 30 - 2 = 28. Past the recovery time the seconds turn
  // negative while the points stay put.
  const Step steps[] = {
      {0, 49, 28, 750},    // 12:00:00: 3 LP and 2 AP intervals still to run
      {150, 50, 28, 600},  // 12:02:30: 2 LP intervals exactly
      {1, 50, 28, 599},    // 12:02:31
      {209, 50, 30, 390},  // 12:06:00: AP full at its recovery time
      {1, 50, 30, 389},    // 12:06:01
      {89, 51, 30, 300},   // 12:07:30: one LP interval left
      {300, 52, 30, 0},    // 12:12:30: LP full, the stock on top
      {3600, 52, 30, -3600},
  };
  for (const Step& s : steps) {
    PinnedClock::Advance(Engine::TimeSpan::FromSeconds(s.advanceSeconds));
    SCOPED_TRACE(testing::Message() << "now " << MasterData::DateTimeUtil::Now().ToString());
    EXPECT_EQ(LessonPoint(), s.lp);
    EXPECT_EQ(WorkPoint(), s.ap);
    EXPECT_EQ(LPRecoveryTime(), s.lpSeconds);
  }
}

TEST_F(LevelRules, RecoveryTimesOfUnreadableTextsAreZero) {
  user().lpRecoveryAt = std::nullopt;
  user().apRecoveryAt = "later";
  EXPECT_EQ(LPRecoveryTime(), 0);
  EXPECT_EQ(APRecoveryTime(), 0);
  // This lies about 2.39 billion seconds ahead, more than a 32-bit integer holds, so the result
  // stops at the largest value instead of wrapping.
  user().apRecoveryAt = "2100-01-01 00:00:00";
  EXPECT_EQ(APRecoveryTime(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Velmo::Logic
