// The registry members of the campaign tables.
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::CampaignChallengeBoardDetailMasterAccessor& MasterDataAccessorTables::campaignChallengeBoardDetail() {
  // The template argument alone picks the accessor, and it has to be the type the method returns;
  // no table name is passed, so a mix-up shows when compiling.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeBoardDetailMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeBoardManagerMasterAccessor&
MasterDataAccessorTables::campaignChallengeBoardManager() {
  // Keep the result as a reference. Plain `auto` copies the accessor with its cache: a copy taken
  // before the first read creates a container of its own, and Clear() on the original does not
  // reach it.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeBoardManagerMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeBoardMissionDetailMasterAccessor&
MasterDataAccessorTables::campaignChallengeBoardMissionDetail() {
  // Separate from campaignChallengeBoardMission below: a different accessor type over a different
  // path, so loading one says nothing about the other.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeBoardMissionDetailMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeBoardMissionMasterAccessor&
MasterDataAccessorTables::campaignChallengeBoardMission() {
  // Find gives the blank record both for an unknown id and while the file is absent, and
  // TryGetValue gives false for both. A null Container() is what singles out the absent file.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeBoardMissionMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeBoardPanelMasterAccessor& MasterDataAccessorTables::campaignChallengeBoardPanel() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeBoardPanelMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeBoardTipsMasterAccessor& MasterDataAccessorTables::campaignChallengeBoardTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeBoardTipsMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeCommonDetailMasterAccessor&
MasterDataAccessorTables::campaignChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeCommonTypeMasterAccessor& MasterDataAccessorTables::campaignChallengeCommonType() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeCommonTypeMasterAccessor>();
}

::DTO::Accessor::CampaignChallengeMasterAccessor& MasterDataAccessorTables::campaignChallenge() {
  // All() copies the full row list on each call, so a loop should fetch it once and walk that
  // copy.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignChallengeMasterAccessor>();
}

::DTO::Accessor::CampaignFreebieDetailMasterAccessor& MasterDataAccessorTables::campaignFreebieDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignFreebieDetailMasterAccessor>();
}

::DTO::Accessor::CampaignFreebieManagerMasterAccessor& MasterDataAccessorTables::campaignFreebieManager() {
  // A call made before the package is ready does no lasting harm: no container is kept then, and
  // the next call tries again.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignFreebieManagerMasterAccessor>();
}

::DTO::Accessor::CampaignFreebieTipsMasterAccessor& MasterDataAccessorTables::campaignFreebieTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignFreebieTipsMasterAccessor>();
}

::DTO::Accessor::CampaignLessonDailyUnlockMasterAccessor& MasterDataAccessorTables::campaignLessonDailyUnlock() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignLessonDailyUnlockMasterAccessor>();
}

::DTO::Accessor::CampaignLessonExtendMasterAccessor& MasterDataAccessorTables::campaignLessonExtend() {
  // Find returns its row by value, so the row stays usable after the accessor is cleared.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignLessonExtendMasterAccessor>();
}

::DTO::Accessor::CampaignLessonMessageMasterAccessor& MasterDataAccessorTables::campaignLessonMessage() {
  // TryGetValue overwrites the caller's record even when it returns false, so defaults put there
  // beforehand are lost.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignLessonMessageMasterAccessor>();
}

::DTO::Accessor::CampaignSnsManagerMasterAccessor& MasterDataAccessorTables::campaignSnsManager() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignSnsManagerMasterAccessor>();
}

::DTO::Accessor::CampaignSnsMemberMasterAccessor& MasterDataAccessorTables::campaignSnsMember() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignSnsMemberMasterAccessor>();
}

::DTO::Accessor::CampaignSnsTypeMasterAccessor& MasterDataAccessorTables::campaignSnsType() {
  // A one-file table, unlike campaignChallengeCommonType, whose accessor is a sequence one despite
  // the similar name.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignSnsTypeMasterAccessor>();
}

::DTO::Accessor::CampaignSnsTypeTweetMasterAccessor& MasterDataAccessorTables::campaignSnsTypeTweet() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignSnsTypeTweetMasterAccessor>();
}

::DTO::Accessor::CampaignTwitterRewardMasterAccessor& MasterDataAccessorTables::campaignTwitterReward() {
  // A container taken through Container() stays alive after Clear() while the caller holds it, and
  // keeps showing the old rows; later calls on the accessor load a new one.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignTwitterRewardMasterAccessor>();
}

::DTO::Accessor::CampaignVotingDetailMasterAccessor& MasterDataAccessorTables::campaignVotingDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignVotingDetailMasterAccessor>();
}

::DTO::Accessor::CampaignVotingManagerMasterAccessor& MasterDataAccessorTables::campaignVotingManager() {
  // An empty All() is ambiguous: the file may be absent, or present without rows.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignVotingManagerMasterAccessor>();
}

::DTO::Accessor::CampaignVotingMessageMasterAccessor& MasterDataAccessorTables::campaignVotingMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignVotingMessageMasterAccessor>();
}

::DTO::Accessor::CampaignVotingRewardMasterAccessor& MasterDataAccessorTables::campaignVotingReward() {
  // A sequence table, while campaignTwitterReward above is a one-file table; the shared word in
  // the names does not mean a shared way of loading.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignVotingRewardMasterAccessor>();
}

::DTO::Accessor::CampaignVotingTipsMasterAccessor& MasterDataAccessorTables::campaignVotingTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignVotingTipsMasterAccessor>();
}

::DTO::Accessor::CampaignWorkExtendMasterAccessor& MasterDataAccessorTables::campaignWorkExtend() {
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignWorkExtendMasterAccessor>();
}

::DTO::Accessor::CampaignWorkMessageMasterAccessor& MasterDataAccessorTables::campaignWorkMessage() {
  // Container() fills its cache without a lock, so calls on the same accessor must not overlap
  // across threads.
  return MasterDataRegistry::Member<::DTO::Accessor::CampaignWorkMessageMasterAccessor>();
}

}  // namespace Velmo::Game
