/*
 * Rounds, floors and compares floats, and turns a number of seconds into clock-hand angles.
 * Conversions to whole numbers go through two helpers that clamp first, since casting an
 * out-of-range or NaN value is undefined in C++.
 */
#include "app/shell/math_util.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace Velmo::App::MathUtil {
namespace {

constexpr double kDegreesToRadians = 0.017453292;

// A float to int that saturates at the ends and gives 0 for NaN instead of
// the undefined conversion.
int ToInt(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (whole <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(whole);
}

// Truncated whole seconds, kept within 64 bits for any float.
std::int64_t WholeSeconds(float seconds) {
  const double truncated = std::trunc(static_cast<double>(seconds));
  if (std::isnan(truncated)) return 0;
  // The bound lies just under 2^63 (about 9.22e18), so whatever passes both range tests fits the
  // cast.
  if (truncated >= 9.0e18) return INT64_MAX;
  if (truncated <= -9.0e18) return INT64_MIN;
  return static_cast<std::int64_t>(truncated);
}

}  // namespace

float Round(float value) { return static_cast<float>(std::round(static_cast<double>(value))); }

int RoundToInt(float value) { return ToInt(std::round(static_cast<double>(value))); }

int FloorToInt(float value) { return ToInt(std::floor(static_cast<double>(value))); }

float FloorToFloat(float value) { return std::floor(value); }

// This and the two comparisons below are strict, and give false when either side is NaN.
bool AlmostEquals(float a, float b) { return std::fabs(a - b) < EPSILON; }

bool GreaterThan(float a, float b) { return a - b > EPSILON; }

bool LessThan(float a, float b) { return a - b < -EPSILON; }

float CalcMinutesAngle(float seconds) {
  // 3725 seconds leave 125 past the hour, so 2 whole minutes, 12 degrees or about 0.209 radians.
  // The remainder keeps the sign: -90 seconds give -6 degrees.
  const std::int64_t minutes = (WholeSeconds(seconds) % 3600) / 60;
  return static_cast<float>(static_cast<double>(minutes) * 6.0 * kDegreesToRadians);
}

float CalcHourAngle(float seconds) {
  // 15 hours (54,000 seconds) leave 10,800, a quarter turn or about 1.571 radians.
  const std::int64_t withinTwelveHours = WholeSeconds(seconds) % 43200;
  return static_cast<float>(static_cast<double>(withinTwelveHours) / 43200.0 * 360.0 * kDegreesToRadians);
}

}  // namespace Velmo::App::MathUtil
