// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Ccp event kind's tables.
#include "masterdata/event/generated/event_tables_ccp.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventCcpChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventCcpChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventCcpChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventCcpChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventCcpChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventCcpChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventCcpChallengeDailyMasterAccessor& MasterDataAccessorEventTables::eventCcpChallengeDaily() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpChallengeDailyMasterAccessor>();
}

::DTO::Accessor::EventCcpChallengeDailyDetailMasterAccessor& MasterDataAccessorEventTables::eventCcpChallengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::EventCcpEncoreMasterAccessor& MasterDataAccessorEventTables::eventCcpEncore() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpEncoreMasterAccessor>();
}

::DTO::Accessor::EventCcpEncorePartMasterAccessor& MasterDataAccessorEventTables::eventCcpEncorePart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpEncorePartMasterAccessor>();
}

::DTO::Accessor::EventCcpEncoreRewardMasterAccessor& MasterDataAccessorEventTables::eventCcpEncoreReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpEncoreRewardMasterAccessor>();
}

::DTO::Accessor::EventCcpEncoreSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventCcpEncoreSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpEncoreSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventCcpEncoreStageMasterAccessor& MasterDataAccessorEventTables::eventCcpEncoreStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpEncoreStageMasterAccessor>();
}

::DTO::Accessor::EventCcpItemMasterAccessor& MasterDataAccessorEventTables::eventCcpItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpItemMasterAccessor>();
}

::DTO::Accessor::EventCcpLessonMasterAccessor& MasterDataAccessorEventTables::eventCcpLesson() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpLessonMasterAccessor>();
}

::DTO::Accessor::EventCcpLessonMissionMasterAccessor& MasterDataAccessorEventTables::eventCcpLessonMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpLessonMissionMasterAccessor>();
}

::DTO::Accessor::EventCcpLessonTalkPartner1MasterAccessor& MasterDataAccessorEventTables::eventCcpLessonTalkPartner1() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpLessonTalkPartner1MasterAccessor>();
}

::DTO::Accessor::EventCcpLessonTalkTitleMasterAccessor& MasterDataAccessorEventTables::eventCcpLessonTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpLessonTalkTitleMasterAccessor>();
}

::DTO::Accessor::EventCcpLessonTicketOddsMasterAccessor& MasterDataAccessorEventTables::eventCcpLessonTicketOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpLessonTicketOddsMasterAccessor>();
}

::DTO::Accessor::EventCcpLoginBonusMasterAccessor& MasterDataAccessorEventTables::eventCcpLoginBonus() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpLoginBonusMasterAccessor>();
}

::DTO::Accessor::EventCcpMemoryStoryMasterAccessor& MasterDataAccessorEventTables::eventCcpMemoryStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpMemoryStoryMasterAccessor>();
}

::DTO::Accessor::EventCcpMemoryTypeMasterAccessor& MasterDataAccessorEventTables::eventCcpMemoryType() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpMemoryTypeMasterAccessor>();
}

::DTO::Accessor::EventCcpMessageMasterAccessor& MasterDataAccessorEventTables::eventCcpMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpMessageMasterAccessor>();
}

::DTO::Accessor::EventCcpPointRewardMasterAccessor& MasterDataAccessorEventTables::eventCcpPointReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpPointRewardMasterAccessor>();
}

::DTO::Accessor::EventCcpRankingReasonMasterAccessor& MasterDataAccessorEventTables::eventCcpRankingReason() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpRankingReasonMasterAccessor>();
}

::DTO::Accessor::EventCcpRankingRewardMasterAccessor& MasterDataAccessorEventTables::eventCcpRankingReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpRankingRewardMasterAccessor>();
}

::DTO::Accessor::EventCcpScheduleMasterAccessor& MasterDataAccessorEventTables::eventCcpSchedule() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpScheduleMasterAccessor>();
}

::DTO::Accessor::EventCcpShopItemMasterAccessor& MasterDataAccessorEventTables::eventCcpShopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpShopItemMasterAccessor>();
}

::DTO::Accessor::EventCcpSpecialCardMasterAccessor& MasterDataAccessorEventTables::eventCcpSpecialCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpSpecialCardMasterAccessor>();
}

::DTO::Accessor::EventCcpSpecialCostumeMasterAccessor& MasterDataAccessorEventTables::eventCcpSpecialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpSpecialCostumeMasterAccessor>();
}

::DTO::Accessor::EventCcpTipsMasterAccessor& MasterDataAccessorEventTables::eventCcpTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpTipsMasterAccessor>();
}

::DTO::Accessor::EventCcpWorkMasterAccessor& MasterDataAccessorEventTables::eventCcpWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpWorkMasterAccessor>();
}

::DTO::Accessor::EventCcpWorkOddsMasterAccessor& MasterDataAccessorEventTables::eventCcpWorkOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpWorkOddsMasterAccessor>();
}

::DTO::Accessor::EventCcpWorkPartMasterAccessor& MasterDataAccessorEventTables::eventCcpWorkPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpWorkPartMasterAccessor>();
}

::DTO::Accessor::EventCcpWorkSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventCcpWorkSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpWorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventCcpWorkStageMasterAccessor& MasterDataAccessorEventTables::eventCcpWorkStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventCcpWorkStageMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventCcpChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventCcpChallengeCommon> rows = All(eventId);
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

std::vector<DTOChallengeCommonDetail> EventCcpChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventCcpChallengeCommonDetail> rows = All(eventId);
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

std::vector<DTOChallengeContent> EventCcpChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventCcpChallengeContent> rows = All(eventId);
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

std::vector<DTOChallengeDaily> EventCcpChallengeDailyMasterAccessor::AllAsChallengeDaily(int eventId) {
  std::vector<DTOEventCcpChallengeDaily> rows = All(eventId);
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

std::vector<DTOChallengeDailyDetail> EventCcpChallengeDailyDetailMasterAccessor::AllAsChallengeDailyDetail(int eventId) {
  std::vector<DTOEventCcpChallengeDailyDetail> rows = All(eventId);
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

std::vector<DTOWork> EventCcpEncoreMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventCcpEncore> rows = All(eventId);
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

std::vector<DTOWorkPart> EventCcpEncorePartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventCcpEncorePart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventCcpEncoreSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventCcpEncoreSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventCcpEncoreStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventCcpEncoreStage> rows = All(eventId, workId);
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

std::vector<DTOItem> EventCcpItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventCcpItem> rows = All(eventId);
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

std::vector<DTOLessonMain> EventCcpLessonMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventCcpLesson> rows = All(eventId);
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

std::vector<DTOLessonMainMission> EventCcpLessonMissionMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventCcpLessonMission> rows = All(eventId);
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

std::vector<DTOLessonMainTalkPartner1> EventCcpLessonTalkPartner1MasterAccessor::AllAsMain(int eventId, int stageNo) {
  std::vector<DTOEventCcpLessonTalkPartner1> rows = All(eventId, stageNo);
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

std::vector<DTOLessonMainTalkTitle> EventCcpLessonTalkTitleMasterAccessor::AllAsMain(int eventId, int index) {
  std::vector<DTOEventCcpLessonTalkTitle> rows = All(eventId, index);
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

std::vector<DTOEventPvrMemoryStory> EventCcpMemoryStoryMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventCcpMemoryStory> rows = All(eventId);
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

std::string EventCcpMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

std::vector<DTOEventPvrPointReward> EventCcpPointRewardMasterAccessor::AllAsPvr(int eventId, int scheduleId) {
  std::vector<DTOEventCcpPointReward> rows = All(eventId, scheduleId);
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

std::vector<DTOEventPvrRankingReward> EventCcpRankingRewardMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventCcpRankingReward> rows = All(eventId);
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

std::vector<DTOEventDvrSchedule> EventCcpScheduleMasterAccessor::AllAsDvr(int eventId) {
  std::vector<DTOEventCcpSchedule> rows = All(eventId);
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

DTOShopItem EventCcpShopItemMasterAccessor::AsItem(const DTOEventCcpShopItem& row) {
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

std::vector<DTOShopItem> EventCcpShopItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventCcpShopItem> rows = All(eventId);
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

std::vector<DTOEventPrdSpecialCard> EventCcpSpecialCardMasterAccessor::AllAsPrd(int eventId) {
  std::vector<DTOEventCcpSpecialCard> rows = All(eventId);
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

std::vector<DTOEventPvrSpecialCostume> EventCcpSpecialCostumeMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventCcpSpecialCostume> rows = All(eventId);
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

std::vector<DTOTips> EventCcpTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventCcpTips> rows = All(eventId);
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

std::vector<DTOWork> EventCcpWorkMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventCcpWork> rows = All(eventId);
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

std::vector<DTOWorkPart> EventCcpWorkPartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventCcpWorkPart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventCcpWorkSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventCcpWorkSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventCcpWorkStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventCcpWorkStage> rows = All(eventId, workId);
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
