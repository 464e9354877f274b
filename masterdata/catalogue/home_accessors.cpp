// The registry members of the home page tables.
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::BannerDetailMasterAccessor& MasterDataAccessorTables::bannerDetail() {
  // Forwards to the registry with the accessor type as the key, as every member in this file does.
  // The result is a reference, so a caller that stores it should write auto&; plain auto would ask
  // for a copy of the accessor.
  return MasterDataRegistry::Member<::DTO::Accessor::BannerDetailMasterAccessor>();
}

::DTO::Accessor::BannerTypeMasterAccessor& MasterDataAccessorTables::bannerType() {
  return MasterDataRegistry::Member<::DTO::Accessor::BannerTypeMasterAccessor>();
}

::DTO::Accessor::BirthdayMasterAccessor& MasterDataAccessorTables::birthday() {
  return MasterDataRegistry::Member<::DTO::Accessor::BirthdayMasterAccessor>();
}

::DTO::Accessor::CampaignMypageLessonMasterAccessor& MasterDataAccessorTables::campaignMypageLesson() {
  // This table and the work one below have campaign names and campaign/mypage paths, but their
  // accessors are declared in home_accessors.h, so their members are defined here with the rest of
  // that header.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignMypageLessonMasterAccessor>();
}

::DTO::Accessor::CampaignMypageWorkMasterAccessor& MasterDataAccessorTables::campaignMypageWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignMypageWorkMasterAccessor>();
}

::DTO::Accessor::IntroduceMasterAccessor& MasterDataAccessorTables::introduce() {
  return MasterDataRegistry::Member<::DTO::Accessor::IntroduceMasterAccessor>();
}

::DTO::Accessor::LoginBonusMasterAccessor& MasterDataAccessorTables::loginBonus() {
  // The three login bonus members return unrelated types: this one is built on MasterAccessor,
  // while the reward and setting ones are built on SequenceMasterAccessor.
  return MasterDataRegistry::Member<::DTO::Accessor::LoginBonusMasterAccessor>();
}

::DTO::Accessor::LoginBonusRewardMasterAccessor& MasterDataAccessorTables::loginBonusReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::LoginBonusRewardMasterAccessor>();
}

::DTO::Accessor::LoginBonusSettingMasterAccessor& MasterDataAccessorTables::loginBonusSetting() {
  return MasterDataRegistry::Member<::DTO::Accessor::LoginBonusSettingMasterAccessor>();
}

::DTO::Accessor::ReviewMasterAccessor& MasterDataAccessorTables::review() {
  return MasterDataRegistry::Member<::DTO::Accessor::ReviewMasterAccessor>();
}

::DTO::Accessor::ReviewTypeMasterAccessor& MasterDataAccessorTables::reviewType() {
  // A separate table from review above, with its own record type, so neither can stand in for the
  // other.
  return MasterDataRegistry::Member<::DTO::Accessor::ReviewTypeMasterAccessor>();
}

}  // namespace Velmo::Game
