// Lookups of the work side: the player level that opens a work-team slot.
// The encore terms of a work are members of `DTOWork` itself
// (masterdata/records/work.h), defined beside these.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/lesson.h"

namespace DTO::Accessor {

class LevelMasterAccessor : public Velmo::MasterData::MasterAccessor<LevelMasterAccessor, DTOLevelContainer, DTOLevel> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "level";

  // The player level (`id`) of the first row in file order that allows at
  // least slot + 1 work-team members; `slot` counts from 0. 0 when no row
  // does (the slot widget never asks for such a slot).
  int GetNeedUserLevelToUnlockWorkDeckSlot(int slot);
};

}  // namespace DTO::Accessor
