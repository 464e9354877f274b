// The registry members of the reward tables.
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::ReasonMasterAccessor& MasterDataAccessorTables::reason() {
  // Hands out the reward table accessors, each picked from MasterDataRegistry purely by the type
  // given to Member and returned by reference.
  return MasterDataRegistry::Member<::DTO::Accessor::ReasonMasterAccessor>();
}

::DTO::Accessor::RewardGroupMasterAccessor& MasterDataAccessorTables::rewardGroup() {
  return MasterDataRegistry::Member<::DTO::Accessor::RewardGroupMasterAccessor>();
}

::DTO::Accessor::RewardMasterAccessor& MasterDataAccessorTables::reward() {
  return MasterDataRegistry::Member<::DTO::Accessor::RewardMasterAccessor>();
}

::DTO::Accessor::RewardScheduleMasterAccessor& MasterDataAccessorTables::rewardSchedule() {
  // Separate from the general schedule() and from memorySchedule(): all three use the file name
  // "schedule", and this one has the path "reward".
  return MasterDataRegistry::Member<::DTO::Accessor::RewardScheduleMasterAccessor>();
}

::DTO::Accessor::RewardTypeMasterAccessor& MasterDataAccessorTables::rewardType() {
  return MasterDataRegistry::Member<::DTO::Accessor::RewardTypeMasterAccessor>();
}

}  // namespace Velmo::Game
