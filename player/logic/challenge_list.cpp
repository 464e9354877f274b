#include "player/logic/challenge_list.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Velmo::Logic {

ChallengeGroup BuildChallengeGroup(const ChallengeTables& tables) {
  ChallengeGroup group;
  for (const ChallengeMission& mission : tables.Missions()) {
    const ChallengeProgress progress = tables.Progress(mission.id);
    const auto steps = tables.Steps(mission.id);
    // Claimed steps beyond the mission's last row have nothing to show, so
    // a huge claimed step from the server costs nothing.
    std::int32_t highest = 0;
    for (const ChallengeStep& row : steps) highest = std::max(highest, row.step);
    const std::int32_t lastReceived = std::min(progress.receivedStep, highest);
    for (std::int32_t claimed = 1; claimed <= lastReceived; ++claimed) {
      auto row = std::find_if(steps.begin(), steps.end(), [&](const ChallengeStep& s) { return s.step == claimed; });
      if (row != steps.end()) group.received.emplace_back(tables, mission.id, row->step, row->value);
    }
    if (progress.receivedStep == std::numeric_limits<std::int32_t>::max()) continue;
    Challenge next(tables, mission.id, progress.receivedStep + 1, progress.value);
    if (!next.IsValid()) continue;
    if (progress.currentStep >= next.step) next.value = next.maxValue;
    (next.CanReceiveReward() ? group.claimable : group.inProgress).push_back(std::move(next));
  }
  return group;
}

}  // namespace Velmo::Logic
