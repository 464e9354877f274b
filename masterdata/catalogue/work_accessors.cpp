// The registry members of the work tables.
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::WorkMasterAccessor& MasterDataAccessorTables::work() {
  // Of the four work accessors this is the one derived from MasterAccessor, with a FILE_NAME. The
  // other three derive from SequenceMasterAccessor and give only a path.
  return MasterDataRegistry::Member<::DTO::Accessor::WorkMasterAccessor>();
}

::DTO::Accessor::WorkPartMasterAccessor& MasterDataAccessorTables::workPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::WorkPartMasterAccessor>();
}

::DTO::Accessor::WorkSkillPassiveMasterAccessor& MasterDataAccessorTables::workSkillPassive() {
  // The template argument has to change with the return type if this table's accessor is ever
  // renamed or replaced.
  return MasterDataRegistry::Member<::DTO::Accessor::WorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::WorkStageMasterAccessor& MasterDataAccessorTables::workStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::WorkStageMasterAccessor>();
}

}  // namespace Velmo::Game
