// Lookups of the work side: the player level that opens a work-team slot,
// and whether a work's encore rewards can be had now (the end of that term
// is `DTO::IsExpiredEncoreRewardTerm`, date_time_util.h).
#pragma once

#include "masterdata/records/work.h"

namespace Velmo::MasterData::Lookups {

namespace Level {
// The player level (`id`) of the first row in file order that allows at
// least slot + 1 work-team members; `slot` counts from 0. 0 when no row does
// (the slot widget never asks for such a slot).
int GetNeedUserLevelToUnlockWorkDeckSlot(int slot);
}  // namespace Level

}  // namespace Velmo::MasterData::Lookups

namespace DTO {

// The server clock lies within [encoreStartAt, encoreEndAt], both ends
// inclusive; an empty or unreadable bound leaves its side open.
bool IsInEncoreRewardTerm(const DTOWork& work);

}  // namespace DTO
