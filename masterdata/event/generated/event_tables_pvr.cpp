// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Pvr event kind's tables.
#include "masterdata/event/generated/event_tables_pvr.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventPvrChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventPvrChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventPvrChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventPvrChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventPvrChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventPvrChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventPvrChallengeDailyMasterAccessor& MasterDataAccessorEventTables::eventPvrChallengeDaily() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrChallengeDailyMasterAccessor>();
}

::DTO::Accessor::EventPvrChallengeDailyDetailMasterAccessor& MasterDataAccessorEventTables::eventPvrChallengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::EventPvrEncoreMasterAccessor& MasterDataAccessorEventTables::eventPvrEncore() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrEncoreMasterAccessor>();
}

::DTO::Accessor::EventPvrEncorePartMasterAccessor& MasterDataAccessorEventTables::eventPvrEncorePart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrEncorePartMasterAccessor>();
}

::DTO::Accessor::EventPvrEncoreSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventPvrEncoreSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrEncoreSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventPvrEncoreStageMasterAccessor& MasterDataAccessorEventTables::eventPvrEncoreStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrEncoreStageMasterAccessor>();
}

::DTO::Accessor::EventPvrItemMasterAccessor& MasterDataAccessorEventTables::eventPvrItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrItemMasterAccessor>();
}

::DTO::Accessor::EventPvrLessonMasterAccessor& MasterDataAccessorEventTables::eventPvrLesson() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrLessonMasterAccessor>();
}

::DTO::Accessor::EventPvrLessonMissionMasterAccessor& MasterDataAccessorEventTables::eventPvrLessonMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrLessonMissionMasterAccessor>();
}

::DTO::Accessor::EventPvrLessonTalkPartner1MasterAccessor& MasterDataAccessorEventTables::eventPvrLessonTalkPartner1() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrLessonTalkPartner1MasterAccessor>();
}

::DTO::Accessor::EventPvrLessonTalkTitleMasterAccessor& MasterDataAccessorEventTables::eventPvrLessonTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrLessonTalkTitleMasterAccessor>();
}

::DTO::Accessor::EventPvrLessonTicketOddsMasterAccessor& MasterDataAccessorEventTables::eventPvrLessonTicketOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrLessonTicketOddsMasterAccessor>();
}

::DTO::Accessor::EventPvrLoginBonusMasterAccessor& MasterDataAccessorEventTables::eventPvrLoginBonus() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrLoginBonusMasterAccessor>();
}

::DTO::Accessor::EventPvrMemoryStoryMasterAccessor& MasterDataAccessorEventTables::eventPvrMemoryStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrMemoryStoryMasterAccessor>();
}

::DTO::Accessor::EventPvrMemoryTypeMasterAccessor& MasterDataAccessorEventTables::eventPvrMemoryType() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrMemoryTypeMasterAccessor>();
}

::DTO::Accessor::EventPvrMessageMasterAccessor& MasterDataAccessorEventTables::eventPvrMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrMessageMasterAccessor>();
}

::DTO::Accessor::EventPvrPointRewardMasterAccessor& MasterDataAccessorEventTables::eventPvrPointReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrPointRewardMasterAccessor>();
}

::DTO::Accessor::EventPvrRankingRewardMasterAccessor& MasterDataAccessorEventTables::eventPvrRankingReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrRankingRewardMasterAccessor>();
}

::DTO::Accessor::EventPvrShopItemMasterAccessor& MasterDataAccessorEventTables::eventPvrShopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrShopItemMasterAccessor>();
}

::DTO::Accessor::EventPvrSpecialCardMasterAccessor& MasterDataAccessorEventTables::eventPvrSpecialCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrSpecialCardMasterAccessor>();
}

::DTO::Accessor::EventPvrSpecialCostumeMasterAccessor& MasterDataAccessorEventTables::eventPvrSpecialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrSpecialCostumeMasterAccessor>();
}

::DTO::Accessor::EventPvrTipsMasterAccessor& MasterDataAccessorEventTables::eventPvrTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrTipsMasterAccessor>();
}

::DTO::Accessor::EventPvrWorkMasterAccessor& MasterDataAccessorEventTables::eventPvrWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrWorkMasterAccessor>();
}

::DTO::Accessor::EventPvrWorkOddsMasterAccessor& MasterDataAccessorEventTables::eventPvrWorkOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrWorkOddsMasterAccessor>();
}

::DTO::Accessor::EventPvrWorkPartMasterAccessor& MasterDataAccessorEventTables::eventPvrWorkPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrWorkPartMasterAccessor>();
}

::DTO::Accessor::EventPvrWorkSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventPvrWorkSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrWorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventPvrWorkStageMasterAccessor& MasterDataAccessorEventTables::eventPvrWorkStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventPvrWorkStageMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventPvrChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventPvrChallengeCommon> rows = All(eventId);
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

std::vector<DTOChallengeCommonDetail> EventPvrChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventPvrChallengeCommonDetail> rows = All(eventId);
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

std::vector<DTOChallengeContent> EventPvrChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPvrChallengeContent> rows = All(eventId);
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

std::vector<DTOChallengeDaily> EventPvrChallengeDailyMasterAccessor::AllAsChallengeDaily(int eventId) {
  std::vector<DTOEventPvrChallengeDaily> rows = All(eventId);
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

std::vector<DTOChallengeDailyDetail> EventPvrChallengeDailyDetailMasterAccessor::AllAsChallengeDailyDetail(int eventId) {
  std::vector<DTOEventPvrChallengeDailyDetail> rows = All(eventId);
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

std::vector<DTOWork> EventPvrEncoreMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPvrEncore> rows = All(eventId);
  std::vector<DTOWork> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWork& out = list.emplace_back();
    out.id = row.id;
    out.type = row.type;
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

std::vector<DTOWorkPart> EventPvrEncorePartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPvrEncorePart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventPvrEncoreSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPvrEncoreSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventPvrEncoreStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventPvrEncoreStage> rows = All(eventId, workId);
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

std::vector<DTOItem> EventPvrItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventPvrItem> rows = All(eventId);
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

std::vector<DTOLessonMain> EventPvrLessonMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPvrLesson> rows = All(eventId);
  std::vector<DTOLessonMain> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOLessonMain& out = list.emplace_back();
    out.id = row.id;
    out.storyId = row.storyId;
    out.stageId = row.stageId;
    out.title = row.title;
    out.placeName = row.placeName;
    out.bg = row.bg;
    out.cost = row.cost;
    out.turnLimit = row.turnLimit;
    out.overLayerSd = row.overLayerSd;
    out.charaId1 = row.charaId1;
    out.charaAttribute1 = row.charaAttribute1;
    out.charaId2 = row.charaId2;
    out.charaAttribute2 = row.charaAttribute2;
    out.charaId3 = row.charaId3;
    out.charaAttribute3 = row.charaAttribute3;
    out.maxColorPoint = row.maxColorPoint;
    out.experienceUser = row.experienceUser;
    out.experienceCard = row.experienceCard;
    out.experienceChara = row.experienceChara;
    out.rewardTypeId = row.rewardTypeId;
    out.masterId = row.masterId;
    out.quantity = row.quantity;
    out.dropOddsId = row.dropOddsId;
    out.rewardGroupId = row.rewardGroupId;
    out.missionId1 = row.missionId1;
    out.missionValue1 = row.missionValue1;
    out.missionCondition1 = row.missionCondition1;
    out.missionContinuation1 = row.missionContinuation1;
    out.missionId2 = row.missionId2;
    out.missionValue2 = row.missionValue2;
    out.missionCondition2 = row.missionCondition2;
    out.missionContinuation2 = row.missionContinuation2;
    out.missionId3 = row.missionId3;
    out.missionValue3 = row.missionValue3;
    out.missionCondition3 = row.missionCondition3;
    out.missionContinuation3 = row.missionContinuation3;
  }
  return list;
}

std::vector<DTOLessonMainMission> EventPvrLessonMissionMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPvrLessonMission> rows = All(eventId);
  std::vector<DTOLessonMainMission> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOLessonMainMission& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
    out.text = row.text;
  }
  return list;
}

std::vector<DTOLessonMainTalkPartner1> EventPvrLessonTalkPartner1MasterAccessor::AllAsMain(int eventId, int stageNo) {
  std::vector<DTOEventPvrLessonTalkPartner1> rows = All(eventId, stageNo);
  std::vector<DTOLessonMainTalkPartner1> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOLessonMainTalkPartner1& out = list.emplace_back();
    out.id = row.id;
    out.talkId = row.talkId;
    out.partnerId = row.partnerId;
    out.charaId = row.charaId;
    out.syncro = row.syncro;
    out.sequence = row.sequence;
    out.message = row.message;
    out.animationId = row.animationId;
    out.isPartner = row.isPartner;
    out.showTime = row.showTime;
    out.uiEvent = row.uiEvent;
  }
  return list;
}

std::vector<DTOLessonMainTalkTitle> EventPvrLessonTalkTitleMasterAccessor::AllAsMain(int eventId, int index) {
  std::vector<DTOEventPvrLessonTalkTitle> rows = All(eventId, index);
  std::vector<DTOLessonMainTalkTitle> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOLessonMainTalkTitle& out = list.emplace_back();
    out.id = row.id;
    out.talkId = row.talkId;
    out.partnerIndex = row.partnerIndex;
    out.charaId = row.charaId;
    out.title = row.title;
  }
  return list;
}

std::string EventPvrMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

DTOShopItem EventPvrShopItemMasterAccessor::AsItem(const DTOEventPvrShopItem& row) {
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

std::vector<DTOShopItem> EventPvrShopItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventPvrShopItem> rows = All(eventId);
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

std::vector<DTOEventPrdSpecialCard> EventPvrSpecialCardMasterAccessor::AllAsPrd(int eventId) {
  std::vector<DTOEventPvrSpecialCard> rows = All(eventId);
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

std::vector<DTOTips> EventPvrTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventPvrTips> rows = All(eventId);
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

std::vector<DTOWork> EventPvrWorkMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventPvrWork> rows = All(eventId);
  std::vector<DTOWork> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWork& out = list.emplace_back();
    out.id = row.id;
    out.type = row.type;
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

std::vector<DTOWorkPart> EventPvrWorkPartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPvrWorkPart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventPvrWorkSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventPvrWorkSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventPvrWorkStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventPvrWorkStage> rows = All(eventId, workId);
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
