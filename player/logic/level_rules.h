// The player's level, its experience thresholds and the point maxima, from
// the stored experience and the level table. The level row is the last row
// in file order whose `totalExperience` the experience reaches; rows stand in
// ascending order of level. Every query reads the current state and keeps
// nothing.
#pragma once

#include <cstdint>

namespace Velmo::Logic {

// The constants row of the level from which the daily lessons open.
inline constexpr int kDailyLessonUnlockLevelConstantId = 25;

// The level row's id; 0 when the experience reaches no row.
std::int32_t Level();
// Level + 1, or Level at the highest level of the table.
std::int32_t NextLevel();
// The experience of the next level; at the highest level L the gauge spans
// the step before it again: 2 t(L) - t(L - 1).
std::int32_t NextLevelExp();
// The same rule for any level of the table (the result page's gauges walk
// the levels a gain passed); a missing row counts 0.
std::int32_t NextLevelExp(std::int32_t level);
// The experience at which the current level was reached (0 for level 0).
std::int32_t TotalExp();
// The maxima of the level row; 0 while the level table cannot be had.
std::int32_t MaxLP();
std::int32_t MaxAP();
// True while the level is below the unlock level of the daily lessons; an
// unreadable unlock level counts as 0, so nothing is locked.
bool IsLimitationContent();

}  // namespace Velmo::Logic
