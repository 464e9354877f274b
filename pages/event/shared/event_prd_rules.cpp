/*
 * Computes the numbers that the producer event's pages show, from plain arguments and without kept
 * state, so the functions can be called in any order. The level gauge is the one sum built on
 * others: GaugeSteps walks the crossed levels with NextExperience and turns positions into ratios
 * with LevelRatio.
 */
#include "pages/event/shared/event_prd_rules.h"

#include <algorithm>

namespace Velmo::Pages::Event::PrdRules {

float RouletteAngle(int rows, int order, int fullTurns) {
  // With 8 rows a slot is 45 degrees; order 3 after 5 full turns gives 2 * 45 - 5 * 360 = -1710.
  // No rows give a slot of 0 instead of a division by zero.
  const float slot = rows > 0 ? 360.0f / static_cast<float>(rows) : 0.0f;
  return slot * static_cast<float>(std::max(0, order - 1)) - 360.0f * static_cast<float>(fullTurns);
}

bool IsGiftToggleEnabled(std::int64_t offered, std::int64_t held) { return std::max<std::int64_t>(1, offered) <= held; }

std::int64_t GiftAmount(const std::vector<GiftToggle>& toggles, std::int64_t held) {
  std::int64_t sum = 0;
  for (const GiftToggle& toggle : toggles) {
    if (toggle.on) sum += toggle.point == 0 ? held : toggle.point;
  }
  return sum;
}

std::int64_t GiftRemaining(std::int64_t offered, std::int64_t held) {
  return std::max<std::int64_t>(0, held - (offered == 0 ? held : offered));
}

std::optional<std::size_t> BoostIndex(const std::vector<int>& buttonBoosts, int askedBoost) {
  std::optional<std::size_t> index;
  for (std::size_t i = 0; i < buttonBoosts.size(); ++i) {
    if (buttonBoosts[i] == askedBoost) index = i;
  }
  return index;
}

double LevelRatio(std::int64_t experience, std::int64_t levelStart, std::int64_t nextLevel) {
  const std::int64_t span = nextLevel - levelStart;
  if (span <= 0) return 1.0;
  return std::clamp(static_cast<double>(experience - levelStart) / static_cast<double>(span), 0.0, 1.0);
}

std::int64_t NextExperience(const std::vector<std::int64_t>& levelStarts, int level) {
  const int count = static_cast<int>(levelStarts.size());
  if (count == 0 || level < 1) return 0;
  if (level < count) return levelStarts[static_cast<std::size_t>(level)];
  // For the starts {0, 100, 250}, level 4 gives 250 + (250 - 100) * (4 - 3 + 1) = 550.
  const std::int64_t last = levelStarts[static_cast<std::size_t>(count - 1)];
  const std::int64_t before = count >= 2 ? levelStarts[static_cast<std::size_t>(count - 2)] : 0;
  return last + (last - before) * (level - count + 1);
}

std::vector<GaugeStep> GaugeSteps(const GaugeState& before, const GaugeState& now,
                                  const std::vector<std::int64_t>& levelStarts) {
  std::vector<GaugeStep> steps;
  int level = before.level;
  std::int64_t e = before.experience;
  std::int64_t t = before.levelStart;
  std::int64_t n = before.nextLevel;
  // Each crossed level fills to its end; the next one starts empty.
  while (level < now.level) {
    steps.push_back({level, LevelRatio(e, t, n), 1.0});
    ++level;
    // The old end becomes position and start at once, so this must come before n moves on; the
    // next run then starts at ratio 0.
    e = t = n;
    n = NextExperience(levelStarts, level);
  }
  steps.push_back({now.level, LevelRatio(e, t, n), LevelRatio(now.experience, now.levelStart, now.nextLevel)});
  return steps;
}

}  // namespace Velmo::Pages::Event::PrdRules
