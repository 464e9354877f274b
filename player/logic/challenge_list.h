// The rows of one group of the mission list (the plain common or daily
// missions, or one event's common or daily missions): for every mission in
// table order a received row per step already claimed, then the next step
// as a claimable or an in-progress row. The list builds its groups anew on
// every refresh, over tables indexed once for the group.
#pragma once

#include <vector>

#include "player/logic/challenge_rules.h"
#include "player/logic/challenge_tables.h"

namespace Velmo::Logic {

struct ChallengeGroup {
  std::vector<Challenge> claimable;   // in mission order
  std::vector<Challenge> inProgress;  // in mission order
  std::vector<Challenge> received;    // in mission order, each mission's steps ascending
};

// A mission with no step row of a claimed step gives no received row for
// it; a mission whose next step has no row (every step done) gives no
// further row. A next step that the server already counts as reached
// (the record's current step) shows its target as the value.
ChallengeGroup BuildChallengeGroup(const ChallengeTables& tables);

}  // namespace Velmo::Logic
