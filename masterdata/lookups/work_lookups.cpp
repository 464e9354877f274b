/*
 * Reads two facts off master data: the first level row whose member limit reaches a slot, and
 * whether a work's encore term holds now.
 */
#include "masterdata/lookups/work_lookups.h"

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

int Level::GetNeedUserLevelToUnlockWorkDeckSlot(int slot) {
  for (const ::DTO::DTOLevel& row : TableRows(Game::MasterDataAccessor::level())) {
    // Slot 2 is the third slot, so it needs a row whose limit is 3 or more.
    if (row.maxWorkDeckMember >= slot + 1) return row.id;
  }
  return 0;
}

}  // namespace Velmo::MasterData::Lookups

namespace DTO {

bool IsInEncoreRewardTerm(const DTOWork& work) {
  return Velmo::MasterData::DateTimeUtil::IsInTerm(work.encoreStartAt, work.encoreEndAt);
}

}  // namespace DTO
