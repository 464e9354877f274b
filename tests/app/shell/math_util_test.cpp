// Rounding halves away from zero, floors, the tolerance comparisons and the
// countdown clock's hand angles.
#include "app/shell/math_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace Velmo::App::MathUtil {
namespace {

// RoundToInt and Round run over the same table, so both must round alike: -2.5 goes to -3, not up
// to -2.
TEST(MathUtil, RoundsHalvesAwayFromZero) {
  struct Case {
    float value;
    int expected;
  };
  // The 1e10 row is beyond the range of int, and the expected result is the nearest limit,
  // INT_MAX. A bare cast of such a value is undefined in C++.
  const Case cases[] = {{0.5F, 1},      {-0.5F, -1}, {1.4999F, 1}, {2.5F, 3},   {-2.5F, -3},
                        {-1.4999F, -1}, {0.0F, 0},   {7.0F, 7},    {-0.49F, 0}, {1e10F, INT_MAX}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
    // The saturated row is left out here, because a float result of 1e10 would not equal INT_MAX
    // turned into a float.
    if (std::fabs(c.value) < 1e9F) {
      EXPECT_EQ(Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
  }
  // NaN has no nearest limit, so it maps to 0, while negative infinity saturates to INT_MIN.
  EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(RoundToInt(-std::numeric_limits<float>::infinity()), INT_MIN);
}

TEST(MathUtil, FloorsGoDownEvenBelowZero) {
  EXPECT_EQ(FloorToInt(1.99F), 1);
  // Plain truncation would give 0 here; the floor has to step down to -1.
  EXPECT_EQ(FloorToInt(-0.01F), -1);
  EXPECT_EQ(FloorToInt(-2.0F), -2);
  EXPECT_EQ(FloorToFloat(-1.5F), -2.0F);
  EXPECT_EQ(FloorToFloat(3.0F), 3.0F);
}

TEST(MathUtil, ComparisonsIgnoreDifferencesWithinTheTolerance) {
  // The pairs of 1.0009 and 1.0011 hold the tolerance between these two differences for all three
  // comparisons.
  EXPECT_TRUE(AlmostEquals(1.0F, 1.0009F));
  EXPECT_FALSE(AlmostEquals(1.0F, 1.0011F));
  EXPECT_FALSE(GreaterThan(1.0009F, 1.0F));
  EXPECT_TRUE(GreaterThan(1.0011F, 1.0F));
  EXPECT_FALSE(LessThan(1.0F, 1.0009F));
  EXPECT_TRUE(LessThan(1.0F, 1.0011F));
}

TEST(MathUtil, TheMinuteHandStepsAndTheHourHandMovesOn) {
  const float degree = static_cast<float>(std::numbers::pi / 180.0);
  EXPECT_NEAR(CalcMinutesAngle(119.0F), 6.0F * degree, 1e-5F);  // still one whole minute
  EXPECT_NEAR(CalcMinutesAngle(120.0F), 12.0F * degree, 1e-5F);
  EXPECT_NEAR(CalcMinutesAngle(3600.0F + 59.9F), 0.0F, 1e-6F);  // a new hour starts at 0
  // Three hours at 30 degrees each make a quarter turn.
  EXPECT_NEAR(CalcHourAngle(10800.0F), static_cast<float>(std::numbers::pi / 2.0), 1e-4F);
  // Twelve hours are a full turn, which wraps to 0.
  EXPECT_NEAR(CalcHourAngle(43200.0F), 0.0F, 1e-6F);
  // 5400 seconds are 1.5 hours, and 1.5 times 30 gives 45 degrees.
  EXPECT_NEAR(CalcHourAngle(5400.0F), 45.0F * degree, 1e-4F);  // continuous, not in hour steps
}

}  // namespace
}  // namespace Velmo::App::MathUtil
