/*
 * Turns experience and thresholds into gauge fills and player levels. NextStep describes one run
 * of a gauge, and the caller advances its copy and asks again while levelsLeft is set.
 */
#include "pages/lesson/lesson_result/lesson_result_rules.h"

#include <algorithm>
#include <cmath>

#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/level_rules.h"

namespace Velmo::Pages::Lesson::ResultRules {

float Fill(std::int64_t exp, std::int64_t total, std::int64_t next) {
  const std::int64_t span = next - total;
  if (span <= 0) return 0.0F;
  const double fill = static_cast<double>(exp - total) / static_cast<double>(span);
  if (!std::isfinite(fill)) return 0.0F;
  return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

std::int32_t GetNextExperience(std::int32_t level) { return Logic::NextLevelExp(level); }

PlayerLevel PlayerLevelOf(std::int32_t experience) {
  PlayerLevel found;
  for (const auto& row : Game::MasterDataAccessor::level().All()) {
    // Stopping here relies on rows in ascending order of threshold. Of equal thresholds the later
    // row wins, and if none is reached the level stays 0.
    if (row.totalExperience > experience) break;
    found.level = row.id;
    found.total = row.totalExperience;
  }
  found.next = GetNextExperience(found.level);
  return found;
}

GaugeStep NextStep(const ExpState& copy, const ExpState& now) {
  GaugeStep step;
  step.from = copy.atCap ? 1.0F : Fill(copy.exp, copy.total, copy.next);
  // A capped copy or a level without a span goes straight to the final state. From 250 in a level
  // of 200 to 300, the run goes 0.5 to 1 and both texts read 100.
  if (copy.level < now.level && !copy.atCap && copy.next > copy.total) {
    step.to = 1.0F;
    step.expText = step.nextText = std::to_string(copy.next - copy.total);
    step.levelsLeft = true;
  } else if (now.atCap) {
    step.to = 1.0F;
    step.expText = step.nextText = "-";
  } else {
    step.to = Fill(now.exp, now.total, now.next);
    step.expText = std::to_string(now.exp - now.total);
    step.nextText = std::to_string(now.next - now.total);
  }
  return step;
}

}  // namespace Velmo::Pages::Lesson::ResultRules
