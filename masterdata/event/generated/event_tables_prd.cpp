// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Prd event kind's tables.
#include "masterdata/event/generated/event_tables_prd.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventPrdChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventPrdChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventPrdChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventPrdChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventPrdChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventPrdChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventPrdChallengeDailyMasterAccessor& MasterDataAccessorEventTables::eventPrdChallengeDaily() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdChallengeDailyMasterAccessor>();
}

::DTO::Accessor::EventPrdChallengeDailyDetailMasterAccessor& MasterDataAccessorEventTables::eventPrdChallengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::EventPrdCharaMasterAccessor& MasterDataAccessorEventTables::eventPrdChara() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdCharaMasterAccessor>();
}

::DTO::Accessor::EventPrdCharaGiftMasterAccessor& MasterDataAccessorEventTables::eventPrdCharaGift() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdCharaGiftMasterAccessor>();
}

::DTO::Accessor::EventPrdEncoreMasterAccessor& MasterDataAccessorEventTables::eventPrdEncore() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdEncoreMasterAccessor>();
}

::DTO::Accessor::EventPrdEncorePartMasterAccessor& MasterDataAccessorEventTables::eventPrdEncorePart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdEncorePartMasterAccessor>();
}

::DTO::Accessor::EventPrdEncoreRewardMasterAccessor& MasterDataAccessorEventTables::eventPrdEncoreReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdEncoreRewardMasterAccessor>();
}

::DTO::Accessor::EventPrdEncoreSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventPrdEncoreSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdEncoreSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventPrdEncoreStageMasterAccessor& MasterDataAccessorEventTables::eventPrdEncoreStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdEncoreStageMasterAccessor>();
}

::DTO::Accessor::EventPrdItemMasterAccessor& MasterDataAccessorEventTables::eventPrdItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdItemMasterAccessor>();
}

::DTO::Accessor::EventPrdLoginBonusMasterAccessor& MasterDataAccessorEventTables::eventPrdLoginBonus() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdLoginBonusMasterAccessor>();
}

::DTO::Accessor::EventPrdLotteryDetailMasterAccessor& MasterDataAccessorEventTables::eventPrdLotteryDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdLotteryDetailMasterAccessor>();
}

::DTO::Accessor::EventPrdLotteryMailMessageMasterAccessor& MasterDataAccessorEventTables::eventPrdLotteryMailMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdLotteryMailMessageMasterAccessor>();
}

::DTO::Accessor::EventPrdMemoryStoryMasterAccessor& MasterDataAccessorEventTables::eventPrdMemoryStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdMemoryStoryMasterAccessor>();
}

::DTO::Accessor::EventPrdMemoryTypeMasterAccessor& MasterDataAccessorEventTables::eventPrdMemoryType() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdMemoryTypeMasterAccessor>();
}

::DTO::Accessor::EventPrdMessageMasterAccessor& MasterDataAccessorEventTables::eventPrdMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdMessageMasterAccessor>();
}

::DTO::Accessor::EventPrdRankingRewardMasterAccessor& MasterDataAccessorEventTables::eventPrdRankingReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdRankingRewardMasterAccessor>();
}

::DTO::Accessor::EventPrdRehearsalMasterAccessor& MasterDataAccessorEventTables::eventPrdRehearsal() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdRehearsalMasterAccessor>();
}

::DTO::Accessor::EventPrdRehearsalTicketOddsMasterAccessor& MasterDataAccessorEventTables::eventPrdRehearsalTicketOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdRehearsalTicketOddsMasterAccessor>();
}

::DTO::Accessor::EventPrdRouletteMasterAccessor& MasterDataAccessorEventTables::eventPrdRoulette() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdRouletteMasterAccessor>();
}

::DTO::Accessor::EventPrdRouletteOddsMasterAccessor& MasterDataAccessorEventTables::eventPrdRouletteOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdRouletteOddsMasterAccessor>();
}

::DTO::Accessor::EventPrdShopItemMasterAccessor& MasterDataAccessorEventTables::eventPrdShopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdShopItemMasterAccessor>();
}

::DTO::Accessor::EventPrdSpecialCardMasterAccessor& MasterDataAccessorEventTables::eventPrdSpecialCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdSpecialCardMasterAccessor>();
}

::DTO::Accessor::EventPrdSpecialCostumeMasterAccessor& MasterDataAccessorEventTables::eventPrdSpecialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdSpecialCostumeMasterAccessor>();
}

::DTO::Accessor::EventPrdTipsMasterAccessor& MasterDataAccessorEventTables::eventPrdTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdTipsMasterAccessor>();
}

::DTO::Accessor::EventPrdWorkMasterAccessor& MasterDataAccessorEventTables::eventPrdWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdWorkMasterAccessor>();
}

::DTO::Accessor::EventPrdWorkOddsMasterAccessor& MasterDataAccessorEventTables::eventPrdWorkOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdWorkOddsMasterAccessor>();
}

::DTO::Accessor::EventPrdWorkPartMasterAccessor& MasterDataAccessorEventTables::eventPrdWorkPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdWorkPartMasterAccessor>();
}

::DTO::Accessor::EventPrdWorkSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventPrdWorkSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdWorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventPrdWorkStageMasterAccessor& MasterDataAccessorEventTables::eventPrdWorkStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPrdWorkStageMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventPrdChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventPrdChallengeCommon> rows = All(eventId);
  std::vector<DTOChallengeCommon> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeCommon& out = list.emplace_back();
    out.id = row.id;
    out.challengeContentType = row.challengeContentType;
    out.condition = row.condition;
  }
  return list;
}

std::vector<DTOChallengeCommonDetail> EventPrdChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventPrdChallengeCommonDetail> rows = All(eventId);
  std::vector<DTOChallengeCommonDetail> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeCommonDetail& out = list.emplace_back();
    out.id = row.id;
    out.challengeCommonId = row.challengeCommonId;
    out.value = row.value;
    out.step = row.step;
    out.rewardGroupId = row.rewardGroupId;
  }
  return list;
}

std::vector<DTOChallengeContent> EventPrdChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPrdChallengeContent> rows = All(eventId);
  std::vector<DTOChallengeContent> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeContent& out = list.emplace_back();
    out.id = row.id;
    out.type = row.type;
    out.description = row.description;
    out.transition = row.transition;
    out.categoryText = row.categoryText;
    out.categoryColor = row.categoryColor;
    out.showNameByCondition = row.showNameByCondition;
  }
  return list;
}

std::vector<DTOChallengeDaily> EventPrdChallengeDailyMasterAccessor::AllAsChallengeDaily(int eventId) {
  std::vector<DTOEventPrdChallengeDaily> rows = All(eventId);
  std::vector<DTOChallengeDaily> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeDaily& out = list.emplace_back();
    out.id = row.id;
    out.challengeContentType = row.challengeContentType;
    out.condition = row.condition;
  }
  return list;
}

std::vector<DTOChallengeDailyDetail> EventPrdChallengeDailyDetailMasterAccessor::AllAsChallengeDailyDetail(int eventId) {
  std::vector<DTOEventPrdChallengeDailyDetail> rows = All(eventId);
  std::vector<DTOChallengeDailyDetail> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOChallengeDailyDetail& out = list.emplace_back();
    out.id = row.id;
    out.challengeDailyId = row.challengeDailyId;
    out.value = row.value;
    out.step = row.step;
    out.rewardGroupId = row.rewardGroupId;
  }
  return list;
}

std::vector<DTOEventPvrPointReward> EventPrdCharaGiftMasterAccessor::AllAsPvr(int eventId, int charaId) {
  std::vector<DTOEventPrdCharaGift> rows = All(eventId, charaId);
  std::vector<DTOEventPvrPointReward> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOEventPvrPointReward& out = list.emplace_back();
    out.id = row.id;
    out.point = row.point;
    out.rewardTypeId = row.rewardTypeId;
    out.masterId = row.masterId;
    out.reasonId = row.reasonId;
    out.quantity = row.quantity;
    out.isPickup = row.isPickup;
    out.isRepeatable = row.isRepeatable;
  }
  return list;
}

std::vector<DTOWork> EventPrdEncoreMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPrdEncore> rows = All(eventId);
  std::vector<DTOWork> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWork& out = list.emplace_back();
    out.id = row.id;
    out.type = row.type;
    out.hasMovie = row.hasMovie;
    out.movieName = row.movieName;
    out.name = row.name;
    out.image = row.image;
    out.successExpression = row.successExpression;
    out.failureExpression = row.failureExpression;
    out.attribute = row.attribute;
    out.icon = row.icon;
    out.bg = row.bg;
    out.expireTime = row.expireTime;
    out.encoreStartAt = row.startAt;
    out.encoreEndAt = row.endAt;
    out.encoreCharaImage = row.encoreCharaImage;
    out.encoreType = row.encoreType;
    out.encoreRate = row.rate;
    out.encoreCharaId = row.charaId;
  }
  return list;
}

std::vector<DTOWorkPart> EventPrdEncorePartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPrdEncorePart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventPrdEncoreSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPrdEncoreSkillPassive> rows = All(eventId, stageId);
  std::vector<DTOWorkSkillPassive> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkSkillPassive& out = list.emplace_back();
    out.id = row.id;
    out.partId = row.partId;
    out.charaId1 = row.charaId1;
    out.charaId2 = row.charaId2;
    out.charaId3 = row.charaId3;
    out.charaId4 = row.charaId4;
    out.value = row.value;
  }
  return list;
}

std::vector<DTOWorkStage> EventPrdEncoreStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventPrdEncoreStage> rows = All(eventId, workId);
  std::vector<DTOWorkStage> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkStage& out = list.emplace_back();
    out.id = row.id;
    out.level = row.level;
    out.score = row.score;
    out.userExperience = row.userExperience;
    out.rewardTypeId = row.rewardTypeId;
    out.masterId = row.masterId;
    out.quantity = row.quantity;
    out.cardExperience = row.cardExperience;
    out.charaExperience = row.charaExperience;
    out.rewardGroupId = row.rewardGroupId;
  }
  return list;
}

std::vector<DTOItem> EventPrdItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventPrdItem> rows = All(eventId);
  std::vector<DTOItem> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOItem& out = list.emplace_back();
    out.id = row.id;
    out.type = row.type;
    out.name = row.name;
    out.upperLimit = row.upperLimit;
    out.attribute = row.attribute;
    out.rarity = row.rarity;
    out.effect = row.effect;
    out.description = row.description;
  }
  return list;
}

std::vector<DTOEventPvrMemoryStory> EventPrdMemoryStoryMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventPrdMemoryStory> rows = All(eventId);
  std::vector<DTOEventPvrMemoryStory> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOEventPvrMemoryStory& out = list.emplace_back();
    out.id = row.id;
    out.storyId = row.storyId;
    out.conditionStoryId1 = row.conditionStoryId1;
    out.conditionStoryId2 = row.conditionStoryId2;
    out.conditionStoryId3 = row.conditionStoryId3;
    out.conditionStoryId4 = row.conditionStoryId4;
    out.conditionStoryId5 = row.conditionStoryId5;
    out.conditionValue = row.conditionValue;
    out.storypassItemId = row.storypassItemId;
    out.cost = row.cost;
    out.typeId = row.typeId;
    out.charaId = row.charaId;
    out.title = row.title;
    out.chapterId = row.chapterId;
    out.episode = row.episode;
    out.startAt = row.startAt;
  }
  return list;
}

std::string EventPrdMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

std::vector<DTOEventPvrRankingReward> EventPrdRankingRewardMasterAccessor::AllAsPvr(int eventId, int charaId) {
  std::vector<DTOEventPrdRankingReward> rows = All(eventId, charaId);
  std::vector<DTOEventPvrRankingReward> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOEventPvrRankingReward& out = list.emplace_back();
    out.id = row.id;
    out.startRank = row.startRank;
    out.endRank = row.endRank;
    out.rewardGroupId = row.rewardGroupId;
  }
  return list;
}

DTOShopItem EventPrdShopItemMasterAccessor::AsItem(const DTOEventPrdShopItem& row) {
  DTOShopItem out;
  out.id = row.id;
  out.sort = row.sort;
  out.name = row.name;
  out.description = row.description;
  out.price = row.price;
  out.rewardId = row.rewardGroupId;
  out.startAt = row.startAt;
  out.endAt = row.endAt;
  return out;
}

std::vector<DTOShopItem> EventPrdShopItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventPrdShopItem> rows = All(eventId);
  std::vector<DTOShopItem> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOShopItem& out = list.emplace_back();
    out.id = row.id;
    out.sort = row.sort;
    out.name = row.name;
    out.description = row.description;
    out.price = row.price;
    out.rewardId = row.rewardGroupId;
    out.startAt = row.startAt;
    out.endAt = row.endAt;
  }
  return list;
}

std::vector<DTOEventPvrSpecialCostume> EventPrdSpecialCostumeMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventPrdSpecialCostume> rows = All(eventId);
  std::vector<DTOEventPvrSpecialCostume> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOEventPvrSpecialCostume& out = list.emplace_back();
    out.id = row.id;
    out.masterId = row.masterId;
    out.value = row.value;
    out.title = row.title;
  }
  return list;
}

std::vector<DTOTips> EventPrdTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventPrdTips> rows = All(eventId);
  std::vector<DTOTips> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOTips& out = list.emplace_back();
    out.id = row.id;
    out.pageKey = row.pageKey;
    out.image = row.image;
    out.description = row.description;
  }
  return list;
}

std::vector<DTOWork> EventPrdWorkMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPrdWork> rows = All(eventId);
  std::vector<DTOWork> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWork& out = list.emplace_back();
    out.id = row.id;
    out.type = row.type;
    out.hasMovie = row.hasMovie;
    out.movieName = row.movieName;
    out.name = row.name;
    out.image = row.image;
    out.successExpression = row.successExpression;
    out.failureExpression = row.failureExpression;
    out.attribute = row.attribute;
    out.icon = row.icon;
    out.bg = row.bg;
    out.expireTime = row.expireTime;
  }
  return list;
}

std::vector<DTOWorkPart> EventPrdWorkPartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPrdWorkPart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventPrdWorkSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPrdWorkSkillPassive> rows = All(eventId, stageId);
  std::vector<DTOWorkSkillPassive> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkSkillPassive& out = list.emplace_back();
    out.id = row.id;
    out.partId = row.partId;
    out.charaId1 = row.charaId1;
    out.charaId2 = row.charaId2;
    out.charaId3 = row.charaId3;
    out.charaId4 = row.charaId4;
    out.value = row.value;
  }
  return list;
}

std::vector<DTOWorkStage> EventPrdWorkStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventPrdWorkStage> rows = All(eventId, workId);
  std::vector<DTOWorkStage> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkStage& out = list.emplace_back();
    out.id = row.id;
    out.level = row.level;
    out.score = row.score;
    out.userExperience = row.userExperience;
    out.rewardTypeId = row.rewardTypeId;
    out.masterId = row.masterId;
    out.quantity = row.quantity;
    out.cardExperience = row.cardExperience;
    out.charaExperience = row.charaExperience;
    out.rewardGroupId = row.rewardGroupId;
  }
  return list;
}

}  // namespace DTO::Accessor
