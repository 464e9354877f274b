// The claims of the mission list: one claim request per event id (0 for
// the missions outside events) or per campaign id, in the order the ids
// first appear among the claimed rows, each sent from the success of the
// one before. Each request carries the detail ids of its own event's or
// campaign's missions only: the server pays an event's missions from that
// event's tables, so another event's ids in it would name steps it does
// not hold. When the last request has succeeded, `done` gets the rewards
// of all of them in order; a failed request ends the chain (the rewards of
// the requests before stay granted) and `done` does not run.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pages/mission/list/mission_list_rows.h"
#include "player/records/progress.h"

namespace Velmo::Pages::Mission {

using ClaimDone = std::function<void(std::vector<Logic::Reward> rewards)>;
// Runs when a request of the chain has failed.
using ClaimFailed = std::function<void()>;

// One claim request's post: the ids and the event or campaign it is for.
struct ClaimBatch {
  std::int32_t ownerId = 0;  // event id, or campaign id
  EnumList::ChallengeType type = EnumList::ChallengeType::None;
  std::vector<std::int32_t> detailIds;
};
// The batches of the claimed mission rows: per event id, or per campaign
// id (`campaigns`), in order of first appearance; rows without a mission
// are left out.
std::vector<ClaimBatch> ClaimBatches(const std::vector<ItemParam>& rows, bool campaigns);

// Sends the batches one after the other ("challenge/receive" or, for
// campaigns, "campaign/challenge/receive"). No batch: `done` runs at once
// with no rewards.
void SendClaims(std::vector<ClaimBatch> batches, bool campaigns, ClaimDone done, ClaimFailed failed = nullptr);

}  // namespace Velmo::Pages::Mission
