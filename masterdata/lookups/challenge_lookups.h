// The content rows that give a mission its texts, link and category.
#pragma once

#include <string_view>

#include "masterdata/records/challenge.h"

namespace Velmo::MasterData::Lookups::ChallengeContent {

// The row with that id; the empty record when none.
::DTO::DTOChallengeContent FindById(int id);
// The first row in file order whose `type` is that content type, from a
// lazy index (every mission row of a list asks); the empty record when none.
::DTO::DTOChallengeContent FindByType(std::string_view type);

}  // namespace Velmo::MasterData::Lookups::ChallengeContent
