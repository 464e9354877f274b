// The registry members of the gacha tables.
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::GachaBeginnerMasterAccessor& MasterDataAccessorTables::gachaBeginner() {
  // The accessor type is the whole request: it selects a separate instantiation of Member, so
  // there is no string or number key to keep in step. The leading :: starts the lookup at the
  // global namespace, since a plain DTO would first be searched for inside Velmo::Game and Velmo.
  return MasterDataRegistry::Member<::DTO::Accessor::GachaBeginnerMasterAccessor>();
}

::DTO::Accessor::GachaBundleMasterAccessor& MasterDataAccessorTables::gachaBundle() {
  return MasterDataRegistry::Member<::DTO::Accessor::GachaBundleMasterAccessor>();
}

::DTO::Accessor::GachaCommonMasterAccessor& MasterDataAccessorTables::gachaCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::GachaCommonMasterAccessor>();
}

::DTO::Accessor::GachaFriendMasterAccessor& MasterDataAccessorTables::gachaFriend() {
  return MasterDataRegistry::Member<::DTO::Accessor::GachaFriendMasterAccessor>();
}

::DTO::Accessor::GachaMasterAccessor& MasterDataAccessorTables::gacha() {
  // The type named here must be the one in the return type. The accessor classes do not derive
  // from one another, so a mismatch fails to compile.
  return MasterDataRegistry::Member<::DTO::Accessor::GachaMasterAccessor>();
}

::DTO::Accessor::GachaOddsRarityCsvMasterAccessor& MasterDataAccessorTables::gachaOddsRarityCsv() {
  // One word separates this type from that of gachaOddsRarity below, yet the two have different
  // bases and records, so they are not interchangeable.
  return MasterDataRegistry::Member<::DTO::Accessor::GachaOddsRarityCsvMasterAccessor>();
}

::DTO::Accessor::GachaOddsRarityMasterAccessor& MasterDataAccessorTables::gachaOddsRarity() {
  return MasterDataRegistry::Member<::DTO::Accessor::GachaOddsRarityMasterAccessor>();
}

::DTO::Accessor::GachaOddsRewardMasterAccessor& MasterDataAccessorTables::gachaOddsReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::GachaOddsRewardMasterAccessor>();
}

::DTO::Accessor::GachaStepMasterAccessor& MasterDataAccessorTables::gachaStep() {
  return MasterDataRegistry::Member<::DTO::Accessor::GachaStepMasterAccessor>();
}

::DTO::Accessor::GachaTutorialMasterAccessor& MasterDataAccessorTables::gachaTutorial() {
  return MasterDataRegistry::Member<::DTO::Accessor::GachaTutorialMasterAccessor>();
}

}  // namespace Velmo::Game
