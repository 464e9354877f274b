// The work rules of the work list and detail pages, the event tops and the
// deck editor: a work's level and records, whether a work is open, which
// deck suits an attribute, and whether playing a work has just opened the
// next one. Works, event works and encores answer alike through the record
// chosen for an event id and an encore flag (player_state_view.h). Only
// CheckNewReleaseWork writes (the release notice of the app settings
// record). The running-work tests are in running_status.h.
#pragma once

#include <cstdint>

#include "player/records/card.h"
#include "player/records/work.h"

namespace Velmo::Logic {

// 1 for a work never played, 50 once complete, else the record's next level.
std::int32_t GetNextWorkLevel(std::int32_t workId, std::int32_t eventId, bool isEncore);
// The records of the work in the chosen record; none when there is none.
// The pointers hold until the store's work lists change.
const BaseWorkScore* GetWorkScore(std::int32_t workId, std::int32_t eventId, bool isEncore);
const BaseWorkStage* GetWorkStage(std::int32_t workId, std::int32_t eventId, bool isEncore);

// Work 1 is open; work n opens once the level reached in work n - 1 is at
// least 1 and at least that work's `nextUnlockLevel`.
bool IsUnlockedWork(std::int32_t workId);
// The number of the first work deck of the attribute (for a special-work
// event, of the event's special work decks); 1 when none has it.
std::int32_t GetBestWorkDeckNo(Player::AttributeType attribute, std::int32_t eventId);
bool IsReceivedWorkReward(std::int32_t workId);
// Announces the work after `workId` once, at the play that makes it open:
// when the notice names `workId`, the next work's row exists and its
// opening time has come, and the level now reached in `workId` (its record's
// next level - 1) is at least the level that opens the next work while that
// level is not below `beforeLevel`. The notice then moves to the next work
// with its flag set, is saved, and the answer is true.
bool CheckNewReleaseWork(std::int32_t workId, std::int32_t beforeLevel);
// The beginner missions are all done.
bool IsClearedBeginnerChallenge();
// The boost bought with `ap` activity points: the constant ap + 16 for 2 to
// 5 points, constant 17 for any other number; 0 when it is not a whole
// number.
std::int32_t GetApBoostValue(std::int32_t ap);

}  // namespace Velmo::Logic
