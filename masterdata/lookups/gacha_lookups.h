// The gacha rows' kind, term and group, and the number of steps of a step
// gacha.
#pragma once

#include "masterdata/records/gacha.h"

namespace EnumList {

enum class GachaType : int { Beginner = 0, Common = 1, Step = 2, Friend = 3, Tutorial = 4 };

}  // namespace EnumList

namespace Velmo::MasterData::Lookups::GachaStep {

// The largest `step` in the gacha's step file; 0 when the file has no rows.
int GetMaxStep(int gachaId);

}  // namespace Velmo::MasterData::Lookups::GachaStep

namespace DTO {

// By the exact `type` text; "Common", an empty text and any text it does not
// know give Common.
EnumList::GachaType GachaType(const DTOGacha& gacha);
// Now within [startAt, endAt] on the server clock.
bool IsInTerm(const DTOGacha& gacha);
bool IsGroup(const DTOGacha& gacha);

}  // namespace DTO
