// The numbers behind the result page's gauges. A gauge shows the
// experience inside a level over the experience span of that level; the
// tables can give a level whose span is 0 (the next threshold equals the
// current one) or no row at all, and neither may divide by zero or hang a
// level-by-level fill.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Pages::Lesson::ResultRules {

// (exp - total) / (next - total) kept within 0 to 1; 0 for a span of 0 or less.
float Fill(std::int64_t exp, std::int64_t total, std::int64_t next);

// The threshold of the level after `level` in the player level table; at
// the table's highest level twice its threshold minus the one before. A
// missing row counts 0.
std::int32_t GetNextExperience(std::int32_t level);

// The player level an experience reaches and its two thresholds.
struct PlayerLevel {
  std::int32_t level = 0;
  std::int32_t total = 0;
  std::int32_t next = 0;
};
PlayerLevel PlayerLevelOf(std::int32_t experience);

// One level's run of a gauge that fills from a state before to a state
// after, level by level.
struct ExpState {
  std::int32_t level = 0;
  std::int64_t exp = 0;
  std::int64_t total = 0;
  std::int64_t next = 0;
  bool atCap = false;
};
struct GaugeStep {
  float from = 0;
  float to = 0;
  std::string expText;
  std::string nextText;
  bool levelsLeft = false;  // the copy is still below the new level: another run follows
};
GaugeStep NextStep(const ExpState& copy, const ExpState& now);

}  // namespace Velmo::Pages::Lesson::ResultRules
