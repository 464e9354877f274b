// The registry members of the character tables.
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::CharaConciergeHomeMasterAccessor& MasterDataAccessorTables::charaConciergeHome() {
  // The character list marks this table, `charaConciergeMemory` and `charaLevel` as Numbered, one
  // file per index. They are fetched just like the single-file tables: no index is passed here, so
  // one accessor stands for the whole set of files.
  return MasterDataRegistry::Member<::DTO::Accessor::CharaConciergeHomeMasterAccessor>();
}

::DTO::Accessor::CharaConciergeHomeTypeMasterAccessor& MasterDataAccessorTables::charaConciergeHomeType() {
  // Unlike `charaConciergeHome`, this table is a single file, "chara/concierge/home/type". The
  // shape can't be seen from these members, so look it up in the character list.
  return MasterDataRegistry::Member<::DTO::Accessor::CharaConciergeHomeTypeMasterAccessor>();
}

::DTO::Accessor::CharaConciergeLessonResultMasterAccessor& MasterDataAccessorTables::charaConciergeLessonResult() {
  return MasterDataRegistry::Member<::DTO::Accessor::CharaConciergeLessonResultMasterAccessor>();
}

::DTO::Accessor::CharaConciergeMemoryMasterAccessor& MasterDataAccessorTables::charaConciergeMemory() {
  return MasterDataRegistry::Member<::DTO::Accessor::CharaConciergeMemoryMasterAccessor>();
}

::DTO::Accessor::CharaConciergeMessageMasterAccessor& MasterDataAccessorTables::charaConciergeMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::CharaConciergeMessageMasterAccessor>();
}

::DTO::Accessor::CharaConciergeWorkResultMasterAccessor& MasterDataAccessorTables::charaConciergeWorkResult() {
  return MasterDataRegistry::Member<::DTO::Accessor::CharaConciergeWorkResultMasterAccessor>();
}

::DTO::Accessor::CharaLevelMasterAccessor& MasterDataAccessorTables::charaLevel() {
  return MasterDataRegistry::Member<::DTO::Accessor::CharaLevelMasterAccessor>();
}

::DTO::Accessor::CharaMasterAccessor& MasterDataAccessorTables::chara() {
  // `chara()` comes last because the sorting goes by class name, and `CharaMasterAccessor` follows
  // `CharaLevelMasterAccessor`.
  return MasterDataRegistry::Member<::DTO::Accessor::CharaMasterAccessor>();
}

}  // namespace Velmo::Game
