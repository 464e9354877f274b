#include "player/logic/challenge_list.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Velmo::Logic {

ChallengeGroup BuildChallengeGroup(const ChallengeTables& tables) {
  ChallengeGroup group;
  // Every mission gives at most one next step, and a received row for at
  // most each of its step rows up to its claimed step.
  group.claimable.reserve(tables.Missions().size());
  group.inProgress.reserve(tables.Missions().size());
  std::size_t received = 0;
  for (const ChallengeMission& mission : tables.Missions())
    received += std::min<std::size_t>(static_cast<std::size_t>(std::max(mission.progress.receivedStep, 0)),
                                      mission.steps.size());
  group.received.reserve(received);
  for (const ChallengeMission& mission : tables.Missions()) {
    const ChallengeProgress& progress = mission.progress;
    const std::span<const ChallengeStep> steps = mission.steps;
    // Claimed steps beyond the mission's last row have nothing to show, so
    // a huge claimed step from the server costs nothing.
    std::int32_t highest = 0;
    for (const ChallengeStep& row : steps) highest = std::max(highest, row.step);
    const std::int32_t lastReceived = std::min(progress.receivedStep, highest);
    for (std::int32_t claimed = 1; claimed <= lastReceived; ++claimed) {
      auto row = std::find_if(steps.begin(), steps.end(), [&](const ChallengeStep& s) { return s.step == claimed; });
      if (row != steps.end()) group.received.emplace_back(tables, mission, row->step, row->value);
    }
    if (progress.receivedStep == std::numeric_limits<std::int32_t>::max()) continue;
    Challenge next(tables, mission, progress.receivedStep + 1, progress.value);
    if (!next.IsValid()) continue;
    if (progress.currentStep >= next.step) next.value = next.maxValue;
    (next.CanReceiveReward() ? group.claimable : group.inProgress).push_back(std::move(next));
  }
  return group;
}

}  // namespace Velmo::Logic
