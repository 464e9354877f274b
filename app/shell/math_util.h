// Small numeric rules the pages share: rounding with halves away from zero,
// floors, float comparisons with a fixed tolerance, and the hand angles of
// the countdown clock.
#pragma once

namespace Velmo::App::MathUtil {

// The tolerance of the float comparisons below.
inline constexpr float EPSILON = 0.001F;

// To a whole number, halves away from zero (2.5 gives 3, -2.5 gives -3),
// worked out in double precision.
float Round(float value);
// The same rounding as an int; a value outside the int range gives the
// nearest int end.
int RoundToInt(float value);
// The largest whole number not above the value.
int FloorToInt(float value);
float FloorToFloat(float value);

bool AlmostEquals(float a, float b);
bool GreaterThan(float a, float b);
bool LessThan(float a, float b);

// The minute hand moves in whole-minute steps: the whole minutes of the hour
// in the given seconds, as an angle in radians (6 degrees a minute).
float CalcMinutesAngle(float seconds);
// The hour hand moves continuously: the seconds within twelve hours as an
// angle in radians (a full turn in 43,200 seconds).
float CalcHourAngle(float seconds);

}  // namespace Velmo::App::MathUtil
