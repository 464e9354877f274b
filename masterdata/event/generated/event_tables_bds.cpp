// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Bds event kind's tables.
#include "masterdata/event/generated/event_tables_bds.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventBdsChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventBdsChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventBdsChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventBdsChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventBdsChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventBdsChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventBdsChallengeDailyMasterAccessor& MasterDataAccessorEventTables::eventBdsChallengeDaily() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsChallengeDailyMasterAccessor>();
}

::DTO::Accessor::EventBdsChallengeDailyDetailMasterAccessor& MasterDataAccessorEventTables::eventBdsChallengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::EventBdsEncoreMasterAccessor& MasterDataAccessorEventTables::eventBdsEncore() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsEncoreMasterAccessor>();
}

::DTO::Accessor::EventBdsEncorePartMasterAccessor& MasterDataAccessorEventTables::eventBdsEncorePart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsEncorePartMasterAccessor>();
}

::DTO::Accessor::EventBdsEncoreRewardMasterAccessor& MasterDataAccessorEventTables::eventBdsEncoreReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsEncoreRewardMasterAccessor>();
}

::DTO::Accessor::EventBdsEncoreSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventBdsEncoreSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsEncoreSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventBdsEncoreStageMasterAccessor& MasterDataAccessorEventTables::eventBdsEncoreStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsEncoreStageMasterAccessor>();
}

::DTO::Accessor::EventBdsItemMasterAccessor& MasterDataAccessorEventTables::eventBdsItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsItemMasterAccessor>();
}

::DTO::Accessor::EventBdsLoginBonusMasterAccessor& MasterDataAccessorEventTables::eventBdsLoginBonus() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsLoginBonusMasterAccessor>();
}

::DTO::Accessor::EventBdsMemoryStoryMasterAccessor& MasterDataAccessorEventTables::eventBdsMemoryStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsMemoryStoryMasterAccessor>();
}

::DTO::Accessor::EventBdsMemoryTypeMasterAccessor& MasterDataAccessorEventTables::eventBdsMemoryType() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsMemoryTypeMasterAccessor>();
}

::DTO::Accessor::EventBdsMessageMasterAccessor& MasterDataAccessorEventTables::eventBdsMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsMessageMasterAccessor>();
}

::DTO::Accessor::EventBdsPointRewardMasterAccessor& MasterDataAccessorEventTables::eventBdsPointReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsPointRewardMasterAccessor>();
}

::DTO::Accessor::EventBdsRankingRewardMasterAccessor& MasterDataAccessorEventTables::eventBdsRankingReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsRankingRewardMasterAccessor>();
}

::DTO::Accessor::EventBdsShopItemMasterAccessor& MasterDataAccessorEventTables::eventBdsShopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsShopItemMasterAccessor>();
}

::DTO::Accessor::EventBdsSpecialCardMasterAccessor& MasterDataAccessorEventTables::eventBdsSpecialCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsSpecialCardMasterAccessor>();
}

::DTO::Accessor::EventBdsSpecialCostumeMasterAccessor& MasterDataAccessorEventTables::eventBdsSpecialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsSpecialCostumeMasterAccessor>();
}

::DTO::Accessor::EventBdsTipsMasterAccessor& MasterDataAccessorEventTables::eventBdsTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsTipsMasterAccessor>();
}

::DTO::Accessor::EventBdsWorkMasterAccessor& MasterDataAccessorEventTables::eventBdsWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsWorkMasterAccessor>();
}

::DTO::Accessor::EventBdsWorkOddsMasterAccessor& MasterDataAccessorEventTables::eventBdsWorkOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsWorkOddsMasterAccessor>();
}

::DTO::Accessor::EventBdsWorkPartMasterAccessor& MasterDataAccessorEventTables::eventBdsWorkPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsWorkPartMasterAccessor>();
}

::DTO::Accessor::EventBdsWorkSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventBdsWorkSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsWorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventBdsWorkStageMasterAccessor& MasterDataAccessorEventTables::eventBdsWorkStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventBdsWorkStageMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventBdsChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventBdsChallengeCommon> rows = All(eventId);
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

std::vector<DTOChallengeCommonDetail> EventBdsChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventBdsChallengeCommonDetail> rows = All(eventId);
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

std::vector<DTOChallengeContent> EventBdsChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventBdsChallengeContent> rows = All(eventId);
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

std::vector<DTOChallengeDaily> EventBdsChallengeDailyMasterAccessor::AllAsChallengeDaily(int eventId) {
  std::vector<DTOEventBdsChallengeDaily> rows = All(eventId);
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

std::vector<DTOChallengeDailyDetail> EventBdsChallengeDailyDetailMasterAccessor::AllAsChallengeDailyDetail(int eventId) {
  std::vector<DTOEventBdsChallengeDailyDetail> rows = All(eventId);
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

std::vector<DTOWork> EventBdsEncoreMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventBdsEncore> rows = All(eventId);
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

std::vector<DTOWorkPart> EventBdsEncorePartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventBdsEncorePart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOEventCcpEncoreReward> EventBdsEncoreRewardMasterAccessor::AllToCcp(int eventId, int encoreId) {
  std::vector<DTOEventBdsEncoreReward> rows = All(eventId, encoreId);
  std::vector<DTOEventCcpEncoreReward> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOEventCcpEncoreReward& out = list.emplace_back();
    out.id = row.id;
    out.rewardGroupId = row.rewardGroupId;
    out.rate = row.rate;
    out.limited = row.limited;
    out.isPickup = row.isPickup;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventBdsEncoreSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventBdsEncoreSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventBdsEncoreStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventBdsEncoreStage> rows = All(eventId, workId);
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

std::vector<DTOItem> EventBdsItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventBdsItem> rows = All(eventId);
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

std::string EventBdsMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

std::vector<DTOEventPvrPointReward> EventBdsPointRewardMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventBdsPointReward> rows = All(eventId);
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

std::vector<DTOEventPvrRankingReward> EventBdsRankingRewardMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventBdsRankingReward> rows = All(eventId);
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

DTOShopItem EventBdsShopItemMasterAccessor::AsItem(const DTOEventBdsShopItem& row) {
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

std::vector<DTOShopItem> EventBdsShopItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventBdsShopItem> rows = All(eventId);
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

std::vector<DTOEventPrdSpecialCard> EventBdsSpecialCardMasterAccessor::AllAsPrd(int eventId) {
  std::vector<DTOEventBdsSpecialCard> rows = All(eventId);
  std::vector<DTOEventPrdSpecialCard> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOEventPrdSpecialCard& out = list.emplace_back();
    out.id = row.id;
    out.cardId = row.cardId;
    out.value0 = row.value0;
    out.value1 = row.value1;
    out.value2 = row.value2;
    out.value3 = row.value3;
    out.value4 = row.value4;
    out.gachaId = row.gachaId;
  }
  return list;
}

std::vector<DTOEventPvrSpecialCostume> EventBdsSpecialCostumeMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventBdsSpecialCostume> rows = All(eventId);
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

std::vector<DTOTips> EventBdsTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventBdsTips> rows = All(eventId);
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

std::vector<DTOWork> EventBdsWorkMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventBdsWork> rows = All(eventId);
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

std::vector<DTOWorkPart> EventBdsWorkPartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventBdsWorkPart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventBdsWorkSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventBdsWorkSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventBdsWorkStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventBdsWorkStage> rows = All(eventId, workId);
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
