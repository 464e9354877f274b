// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Dvr event kind's tables.
#include "masterdata/event/generated/event_tables_dvr.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventDvrChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventDvrChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventDvrChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventDvrChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventDvrChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventDvrChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventDvrChallengeDailyMasterAccessor& MasterDataAccessorEventTables::eventDvrChallengeDaily() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrChallengeDailyMasterAccessor>();
}

::DTO::Accessor::EventDvrChallengeDailyDetailMasterAccessor& MasterDataAccessorEventTables::eventDvrChallengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::EventDvrEncoreMasterAccessor& MasterDataAccessorEventTables::eventDvrEncore() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrEncoreMasterAccessor>();
}

::DTO::Accessor::EventDvrEncorePartMasterAccessor& MasterDataAccessorEventTables::eventDvrEncorePart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrEncorePartMasterAccessor>();
}

::DTO::Accessor::EventDvrEncoreSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventDvrEncoreSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrEncoreSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventDvrEncoreStageMasterAccessor& MasterDataAccessorEventTables::eventDvrEncoreStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrEncoreStageMasterAccessor>();
}

::DTO::Accessor::EventDvrItemMasterAccessor& MasterDataAccessorEventTables::eventDvrItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrItemMasterAccessor>();
}

::DTO::Accessor::EventDvrLessonMasterAccessor& MasterDataAccessorEventTables::eventDvrLesson() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLessonMasterAccessor>();
}

::DTO::Accessor::EventDvrLessonMissionMasterAccessor& MasterDataAccessorEventTables::eventDvrLessonMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLessonMissionMasterAccessor>();
}

::DTO::Accessor::EventDvrLessonTalkPartner1MasterAccessor& MasterDataAccessorEventTables::eventDvrLessonTalkPartner1() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLessonTalkPartner1MasterAccessor>();
}

::DTO::Accessor::EventDvrLessonTalkTitleMasterAccessor& MasterDataAccessorEventTables::eventDvrLessonTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLessonTalkTitleMasterAccessor>();
}

::DTO::Accessor::EventDvrLessonTicketOddsMasterAccessor& MasterDataAccessorEventTables::eventDvrLessonTicketOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLessonTicketOddsMasterAccessor>();
}

::DTO::Accessor::EventDvrLoginBonusMasterAccessor& MasterDataAccessorEventTables::eventDvrLoginBonus() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLoginBonusMasterAccessor>();
}

::DTO::Accessor::EventDvrLotteryMasterAccessor& MasterDataAccessorEventTables::eventDvrLottery() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLotteryMasterAccessor>();
}

::DTO::Accessor::EventDvrLotteryRewardMasterAccessor& MasterDataAccessorEventTables::eventDvrLotteryReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLotteryRewardMasterAccessor>();
}

::DTO::Accessor::EventDvrLotteryRewardDetailMasterAccessor& MasterDataAccessorEventTables::eventDvrLotteryRewardDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrLotteryRewardDetailMasterAccessor>();
}

::DTO::Accessor::EventDvrMemoryStoryMasterAccessor& MasterDataAccessorEventTables::eventDvrMemoryStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrMemoryStoryMasterAccessor>();
}

::DTO::Accessor::EventDvrMemoryTypeMasterAccessor& MasterDataAccessorEventTables::eventDvrMemoryType() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrMemoryTypeMasterAccessor>();
}

::DTO::Accessor::EventDvrMessageMasterAccessor& MasterDataAccessorEventTables::eventDvrMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrMessageMasterAccessor>();
}

::DTO::Accessor::EventDvrPointRewardMasterAccessor& MasterDataAccessorEventTables::eventDvrPointReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrPointRewardMasterAccessor>();
}

::DTO::Accessor::EventDvrRankingRewardMasterAccessor& MasterDataAccessorEventTables::eventDvrRankingReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrRankingRewardMasterAccessor>();
}

::DTO::Accessor::EventDvrScheduleMasterAccessor& MasterDataAccessorEventTables::eventDvrSchedule() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrScheduleMasterAccessor>();
}

::DTO::Accessor::EventDvrShopItemMasterAccessor& MasterDataAccessorEventTables::eventDvrShopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrShopItemMasterAccessor>();
}

::DTO::Accessor::EventDvrSpecialCardMasterAccessor& MasterDataAccessorEventTables::eventDvrSpecialCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrSpecialCardMasterAccessor>();
}

::DTO::Accessor::EventDvrSpecialCostumeMasterAccessor& MasterDataAccessorEventTables::eventDvrSpecialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrSpecialCostumeMasterAccessor>();
}

::DTO::Accessor::EventDvrTipsMasterAccessor& MasterDataAccessorEventTables::eventDvrTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrTipsMasterAccessor>();
}

::DTO::Accessor::EventDvrWorkMasterAccessor& MasterDataAccessorEventTables::eventDvrWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrWorkMasterAccessor>();
}

::DTO::Accessor::EventDvrWorkOddsMasterAccessor& MasterDataAccessorEventTables::eventDvrWorkOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrWorkOddsMasterAccessor>();
}

::DTO::Accessor::EventDvrWorkPartMasterAccessor& MasterDataAccessorEventTables::eventDvrWorkPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrWorkPartMasterAccessor>();
}

::DTO::Accessor::EventDvrWorkSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventDvrWorkSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrWorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventDvrWorkStageMasterAccessor& MasterDataAccessorEventTables::eventDvrWorkStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventDvrWorkStageMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventDvrChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventDvrChallengeCommon> rows = All(eventId);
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

std::vector<DTOChallengeCommonDetail> EventDvrChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventDvrChallengeCommonDetail> rows = All(eventId);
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

std::vector<DTOChallengeContent> EventDvrChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventDvrChallengeContent> rows = All(eventId);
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

std::vector<DTOChallengeDaily> EventDvrChallengeDailyMasterAccessor::AllAsChallengeDaily(int eventId) {
  std::vector<DTOEventDvrChallengeDaily> rows = All(eventId);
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

std::vector<DTOChallengeDailyDetail> EventDvrChallengeDailyDetailMasterAccessor::AllAsChallengeDailyDetail(int eventId) {
  std::vector<DTOEventDvrChallengeDailyDetail> rows = All(eventId);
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

std::vector<DTOWork> EventDvrEncoreMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventDvrEncore> rows = All(eventId);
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

std::vector<DTOWorkPart> EventDvrEncorePartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventDvrEncorePart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventDvrEncoreSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventDvrEncoreSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventDvrEncoreStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventDvrEncoreStage> rows = All(eventId, workId);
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

std::vector<DTOItem> EventDvrItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventDvrItem> rows = All(eventId);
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

std::vector<DTOLessonMain> EventDvrLessonMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventDvrLesson> rows = All(eventId);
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

std::vector<DTOLessonMainMission> EventDvrLessonMissionMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventDvrLessonMission> rows = All(eventId);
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

std::vector<DTOLessonMainTalkPartner1> EventDvrLessonTalkPartner1MasterAccessor::AllAsMain(int eventId, int stageNo) {
  std::vector<DTOEventDvrLessonTalkPartner1> rows = All(eventId, stageNo);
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

std::vector<DTOLessonMainTalkTitle> EventDvrLessonTalkTitleMasterAccessor::AllAsMain(int eventId, int index) {
  std::vector<DTOEventDvrLessonTalkTitle> rows = All(eventId, index);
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

std::vector<DTOEventPvrMemoryStory> EventDvrMemoryStoryMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventDvrMemoryStory> rows = All(eventId);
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

std::string EventDvrMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

std::vector<DTOEventPvrPointReward> EventDvrPointRewardMasterAccessor::AllAsPvr(int eventId, int scheduleId) {
  std::vector<DTOEventDvrPointReward> rows = All(eventId, scheduleId);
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

std::vector<DTOEventPvrRankingReward> EventDvrRankingRewardMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventDvrRankingReward> rows = All(eventId);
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

std::vector<DTOEventDvrSchedule> EventDvrScheduleMasterAccessor::AllAsDvr(int eventId) {
  std::vector<DTOEventDvrSchedule> rows = All(eventId);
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

DTOShopItem EventDvrShopItemMasterAccessor::AsItem(const DTOEventDvrShopItem& row) {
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

std::vector<DTOShopItem> EventDvrShopItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventDvrShopItem> rows = All(eventId);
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

std::vector<DTOEventPrdSpecialCard> EventDvrSpecialCardMasterAccessor::AllAsPrd(int eventId) {
  std::vector<DTOEventDvrSpecialCard> rows = All(eventId);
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

std::vector<DTOEventPvrSpecialCostume> EventDvrSpecialCostumeMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventDvrSpecialCostume> rows = All(eventId);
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

std::vector<DTOTips> EventDvrTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventDvrTips> rows = All(eventId);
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

std::vector<DTOWork> EventDvrWorkMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventDvrWork> rows = All(eventId);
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

std::vector<DTOWorkPart> EventDvrWorkPartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventDvrWorkPart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventDvrWorkSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventDvrWorkSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventDvrWorkStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventDvrWorkStage> rows = All(eventId, workId);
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
