// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Ssp event kind's tables.
#include "masterdata/event/generated/event_tables_ssp.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventSspChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventSspChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventSspChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventSspChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventSspChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventSspChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventSspChallengeDailyMasterAccessor& MasterDataAccessorEventTables::eventSspChallengeDaily() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspChallengeDailyMasterAccessor>();
}

::DTO::Accessor::EventSspChallengeDailyDetailMasterAccessor& MasterDataAccessorEventTables::eventSspChallengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::EventSspEncoreMasterAccessor& MasterDataAccessorEventTables::eventSspEncore() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspEncoreMasterAccessor>();
}

::DTO::Accessor::EventSspEncorePartMasterAccessor& MasterDataAccessorEventTables::eventSspEncorePart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspEncorePartMasterAccessor>();
}

::DTO::Accessor::EventSspEncoreRewardMasterAccessor& MasterDataAccessorEventTables::eventSspEncoreReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspEncoreRewardMasterAccessor>();
}

::DTO::Accessor::EventSspEncoreSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventSspEncoreSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspEncoreSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventSspEncoreStageMasterAccessor& MasterDataAccessorEventTables::eventSspEncoreStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspEncoreStageMasterAccessor>();
}

::DTO::Accessor::EventSspItemMasterAccessor& MasterDataAccessorEventTables::eventSspItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspItemMasterAccessor>();
}

::DTO::Accessor::EventSspLessonMasterAccessor& MasterDataAccessorEventTables::eventSspLesson() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspLessonMasterAccessor>();
}

::DTO::Accessor::EventSspLessonMissionMasterAccessor& MasterDataAccessorEventTables::eventSspLessonMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspLessonMissionMasterAccessor>();
}

::DTO::Accessor::EventSspLessonTalkPartner1MasterAccessor& MasterDataAccessorEventTables::eventSspLessonTalkPartner1() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspLessonTalkPartner1MasterAccessor>();
}

::DTO::Accessor::EventSspLessonTalkTitleMasterAccessor& MasterDataAccessorEventTables::eventSspLessonTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspLessonTalkTitleMasterAccessor>();
}

::DTO::Accessor::EventSspLessonTicketOddsMasterAccessor& MasterDataAccessorEventTables::eventSspLessonTicketOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspLessonTicketOddsMasterAccessor>();
}

::DTO::Accessor::EventSspLoginBonusMasterAccessor& MasterDataAccessorEventTables::eventSspLoginBonus() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspLoginBonusMasterAccessor>();
}

::DTO::Accessor::EventSspMemoryStoryMasterAccessor& MasterDataAccessorEventTables::eventSspMemoryStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspMemoryStoryMasterAccessor>();
}

::DTO::Accessor::EventSspMemoryTypeMasterAccessor& MasterDataAccessorEventTables::eventSspMemoryType() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspMemoryTypeMasterAccessor>();
}

::DTO::Accessor::EventSspMessageMasterAccessor& MasterDataAccessorEventTables::eventSspMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspMessageMasterAccessor>();
}

::DTO::Accessor::EventSspPointRewardMasterAccessor& MasterDataAccessorEventTables::eventSspPointReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspPointRewardMasterAccessor>();
}

::DTO::Accessor::EventSspRankingReasonMasterAccessor& MasterDataAccessorEventTables::eventSspRankingReason() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspRankingReasonMasterAccessor>();
}

::DTO::Accessor::EventSspRankingRewardMasterAccessor& MasterDataAccessorEventTables::eventSspRankingReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspRankingRewardMasterAccessor>();
}

::DTO::Accessor::EventSspScheduleMasterAccessor& MasterDataAccessorEventTables::eventSspSchedule() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspScheduleMasterAccessor>();
}

::DTO::Accessor::EventSspShopItemMasterAccessor& MasterDataAccessorEventTables::eventSspShopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspShopItemMasterAccessor>();
}

::DTO::Accessor::EventSspSpecialCardMasterAccessor& MasterDataAccessorEventTables::eventSspSpecialCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspSpecialCardMasterAccessor>();
}

::DTO::Accessor::EventSspSpecialCostumeMasterAccessor& MasterDataAccessorEventTables::eventSspSpecialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspSpecialCostumeMasterAccessor>();
}

::DTO::Accessor::EventSspTipsMasterAccessor& MasterDataAccessorEventTables::eventSspTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspTipsMasterAccessor>();
}

::DTO::Accessor::EventSspWorkMasterAccessor& MasterDataAccessorEventTables::eventSspWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspWorkMasterAccessor>();
}

::DTO::Accessor::EventSspWorkOddsMasterAccessor& MasterDataAccessorEventTables::eventSspWorkOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspWorkOddsMasterAccessor>();
}

::DTO::Accessor::EventSspWorkPartMasterAccessor& MasterDataAccessorEventTables::eventSspWorkPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspWorkPartMasterAccessor>();
}

::DTO::Accessor::EventSspWorkSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventSspWorkSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspWorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventSspWorkStageMasterAccessor& MasterDataAccessorEventTables::eventSspWorkStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventSspWorkStageMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventSspChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventSspChallengeCommon> rows = All(eventId);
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

std::vector<DTOChallengeCommonDetail> EventSspChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventSspChallengeCommonDetail> rows = All(eventId);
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

std::vector<DTOChallengeContent> EventSspChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventSspChallengeContent> rows = All(eventId);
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

std::vector<DTOChallengeDaily> EventSspChallengeDailyMasterAccessor::AllAsChallengeDaily(int eventId) {
  std::vector<DTOEventSspChallengeDaily> rows = All(eventId);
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

std::vector<DTOChallengeDailyDetail> EventSspChallengeDailyDetailMasterAccessor::AllAsChallengeDailyDetail(int eventId) {
  std::vector<DTOEventSspChallengeDailyDetail> rows = All(eventId);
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

std::vector<DTOWork> EventSspEncoreMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventSspEncore> rows = All(eventId);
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

std::vector<DTOWorkPart> EventSspEncorePartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventSspEncorePart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOEventCcpEncoreReward> EventSspEncoreRewardMasterAccessor::AllToCcp(int eventId, int encoreId) {
  std::vector<DTOEventSspEncoreReward> rows = All(eventId, encoreId);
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

std::vector<DTOWorkSkillPassive> EventSspEncoreSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventSspEncoreSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventSspEncoreStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventSspEncoreStage> rows = All(eventId, workId);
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

std::vector<DTOItem> EventSspItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventSspItem> rows = All(eventId);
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

std::vector<DTOLessonMain> EventSspLessonMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventSspLesson> rows = All(eventId);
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

std::vector<DTOLessonMainMission> EventSspLessonMissionMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventSspLessonMission> rows = All(eventId);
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

std::vector<DTOLessonMainTalkPartner1> EventSspLessonTalkPartner1MasterAccessor::AllAsMain(int eventId, int stageNo) {
  std::vector<DTOEventSspLessonTalkPartner1> rows = All(eventId, stageNo);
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

std::vector<DTOLessonMainTalkTitle> EventSspLessonTalkTitleMasterAccessor::AllAsMain(int eventId, int index) {
  std::vector<DTOEventSspLessonTalkTitle> rows = All(eventId, index);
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

std::vector<DTOEventPvrMemoryStory> EventSspMemoryStoryMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventSspMemoryStory> rows = All(eventId);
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

std::string EventSspMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

std::vector<DTOEventPvrPointReward> EventSspPointRewardMasterAccessor::AllAsPvr(int eventId, int scheduleId) {
  std::vector<DTOEventSspPointReward> rows = All(eventId, scheduleId);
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

std::vector<DTOEventPvrRankingReward> EventSspRankingRewardMasterAccessor::AllAsPvr(int eventId, int metaId) {
  std::vector<DTOEventSspRankingReward> rows = All(eventId, metaId);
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

std::vector<DTOEventDvrSchedule> EventSspScheduleMasterAccessor::AllAsDvr(int eventId) {
  std::vector<DTOEventSspSchedule> rows = All(eventId);
  std::vector<DTOEventDvrSchedule> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOEventDvrSchedule& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
    out.startAt = row.startAt;
    out.endAt = row.endAt;
    out.displayEndAt = row.displayEndAt;
  }
  return list;
}

DTOShopItem EventSspShopItemMasterAccessor::AsItem(const DTOEventSspShopItem& row) {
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

std::vector<DTOShopItem> EventSspShopItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventSspShopItem> rows = All(eventId);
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

std::vector<DTOEventPrdSpecialCard> EventSspSpecialCardMasterAccessor::AllAsPrd(int eventId) {
  std::vector<DTOEventSspSpecialCard> rows = All(eventId);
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

std::vector<DTOEventPvrSpecialCostume> EventSspSpecialCostumeMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventSspSpecialCostume> rows = All(eventId);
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

std::vector<DTOTips> EventSspTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventSspTips> rows = All(eventId);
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

std::vector<DTOWork> EventSspWorkMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventSspWork> rows = All(eventId);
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

std::vector<DTOWorkPart> EventSspWorkPartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventSspWorkPart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventSspWorkSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventSspWorkSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventSspWorkStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventSspWorkStage> rows = All(eventId, workId);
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
