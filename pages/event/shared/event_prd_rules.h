// The sums of the producer event's pages that need no page: the roulette
// wheel's turn, the gift panel's amounts, the boost a rehearsal is played
// at and the steps of the result page's level gauge.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Velmo::Pages::Event::PrdRules {

// The wheel's turn, in degrees, that stops it on the slot of the drawn
// row: `rows` slots on the wheel, `order` the drawn row's place from 1 (0
// or less, a row that is missing, stops on the first slot), after `fullTurns`
// whole turns backwards.
float RouletteAngle(int rows, int order, int fullTurns);

// One toggle of the gift panel: the amount it offers (0 offers every point
// held).
struct GiftToggle {
  std::int64_t point = 0;
  bool on = false;
};
// The toggle can be chosen: its amount (at least 1) is held.
bool IsGiftToggleEnabled(std::int64_t offered, std::int64_t held);
// What the chosen toggles give.
std::int64_t GiftAmount(const std::vector<GiftToggle>& toggles, std::int64_t held);
// The points left after giving what one toggle offers; never below 0.
std::int64_t GiftRemaining(std::int64_t offered, std::int64_t held);

// The boost a rehearsal starts at: the index of the last button offering
// the asked boost; none when no button offers it (then no button is shown
// chosen, and nothing may be spent until the player chooses one).
std::optional<std::size_t> BoostIndex(const std::vector<int>& buttonBoosts, int askedBoost);

// One run of the level gauge: it fills from `from` to `to` (ratios in
// [0, 1]) while showing `level`.
struct GaugeStep {
  int level = 0;
  double from = 0;
  double to = 0;
};
// The part of a level done: (e - t) / (n - t), clamped to [0, 1]; a level
// whose span n - t is 0 or less counts as full.
double LevelRatio(std::int64_t experience, std::int64_t levelStart, std::int64_t nextLevel);
// The experience at which the level after `level` begins, from the table
// of each level's start (`levelStarts[i]` the start of level i + 1): past
// the table's end the last step is continued.
std::int64_t NextExperience(const std::vector<std::int64_t>& levelStarts, int level);
// The gauge's runs from the state before (level L, experience e, level
// start t, next level n) to the state now: one run to the end of every
// level crossed, then one to the position now.
struct GaugeState {
  int level = 0;
  std::int64_t experience = 0;
  std::int64_t levelStart = 0;
  std::int64_t nextLevel = 0;
};
std::vector<GaugeStep> GaugeSteps(const GaugeState& before, const GaugeState& now,
                                  const std::vector<std::int64_t>& levelStarts);

}  // namespace Velmo::Pages::Event::PrdRules
