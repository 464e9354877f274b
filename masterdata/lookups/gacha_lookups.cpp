/*
 * Reads the kind, term and grouping off a gacha row handed in by the caller, and finds a gacha's
 * highest step by walking the step file numbered by its id. Nothing is kept between calls.
 */
#include "masterdata/lookups/gacha_lookups.h"

#include <string_view>

#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

int GachaStep::GetMaxStep(int gachaId) {
  bool any = false;
  int maxStep = 0;
  for (const ::DTO::DTOGachaStep& row : TableRows(Game::MasterDataAccessor::gachaStep(), gachaId)) {
    // The first row is taken whatever its value, so steps -3 and -1 give -1 and not the starting
    // 0; steps 1, 3, 2 give 3.
    if (!any || row.step >= maxStep) maxStep = row.step;
    any = true;
  }
  return maxStep;
}

}  // namespace Velmo::MasterData::Lookups

namespace DTO {

EnumList::GachaType GachaType(const DTOGacha& gacha) {
  const std::string_view type = gacha.type;
  if (type == "Beginner") return EnumList::GachaType::Beginner;
  if (type == "Friend") return EnumList::GachaType::Friend;
  if (type == "Step") return EnumList::GachaType::Step;
  if (type == "Tutorial") return EnumList::GachaType::Tutorial;
  return EnumList::GachaType::Common;
}

bool IsInTerm(const DTOGacha& gacha) { return Velmo::MasterData::DateTimeUtil::IsInTerm(gacha.startAt, gacha.endAt); }

bool IsGroup(const DTOGacha& gacha) { return gacha.groupId > 0; }

}  // namespace DTO
