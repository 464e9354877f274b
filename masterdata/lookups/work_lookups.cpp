#include "masterdata/lookups/work_lookups.h"

#include "masterdata/event/event_term.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/records/work.h"

namespace DTO {

bool DTOWork::IsInEncoreRewardTerm() const {
  return Velmo::MasterData::EventTerm::IsInTerm(std::string_view(encoreStartAt), std::string_view(encoreEndAt));
}

bool DTOWork::IsExpiredEncoreRewardTerm() const {
  return Velmo::MasterData::EventTerm::IsInTerm(std::string_view(encoreEndAt), std::string_view());
}

namespace Accessor {

int LevelMasterAccessor::GetNeedUserLevelToUnlockWorkDeckSlot(int slot) {
  for (const DTOLevel& row : Velmo::MasterData::Rows(*this)) {
    if (row.maxWorkDeckMember >= slot + 1) return row.id;
  }
  return 0;
}

}  // namespace Accessor

}  // namespace DTO
