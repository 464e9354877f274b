// Written by tools/event_tables_gen.py from its table description; do not edit.
// The registry members and conversions of the Tvr event kind's tables.
#include "masterdata/event/generated/event_tables_tvr.h"

#include "masterdata/event/event_message_lookup.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_registry.h"

namespace {
// The tables find their event's folder through the schedule table.
[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);
}  // namespace

namespace Velmo::Game {

::DTO::Accessor::EventTvrChallengeCommonMasterAccessor& MasterDataAccessorEventTables::eventTvrChallengeCommon() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrChallengeCommonMasterAccessor>();
}

::DTO::Accessor::EventTvrChallengeCommonDetailMasterAccessor& MasterDataAccessorEventTables::eventTvrChallengeCommonDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrChallengeCommonDetailMasterAccessor>();
}

::DTO::Accessor::EventTvrChallengeContentMasterAccessor& MasterDataAccessorEventTables::eventTvrChallengeContent() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrChallengeContentMasterAccessor>();
}

::DTO::Accessor::EventTvrChallengeDailyMasterAccessor& MasterDataAccessorEventTables::eventTvrChallengeDaily() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrChallengeDailyMasterAccessor>();
}

::DTO::Accessor::EventTvrChallengeDailyDetailMasterAccessor& MasterDataAccessorEventTables::eventTvrChallengeDailyDetail() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrChallengeDailyDetailMasterAccessor>();
}

::DTO::Accessor::EventTvrEncoreMasterAccessor& MasterDataAccessorEventTables::eventTvrEncore() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrEncoreMasterAccessor>();
}

::DTO::Accessor::EventTvrEncorePartMasterAccessor& MasterDataAccessorEventTables::eventTvrEncorePart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrEncorePartMasterAccessor>();
}

::DTO::Accessor::EventTvrEncoreSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventTvrEncoreSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrEncoreSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventTvrEncoreStageMasterAccessor& MasterDataAccessorEventTables::eventTvrEncoreStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrEncoreStageMasterAccessor>();
}

::DTO::Accessor::EventTvrItemMasterAccessor& MasterDataAccessorEventTables::eventTvrItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrItemMasterAccessor>();
}

::DTO::Accessor::EventTvrLessonMasterAccessor& MasterDataAccessorEventTables::eventTvrLesson() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrLessonMasterAccessor>();
}

::DTO::Accessor::EventTvrLessonMissionMasterAccessor& MasterDataAccessorEventTables::eventTvrLessonMission() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrLessonMissionMasterAccessor>();
}

::DTO::Accessor::EventTvrLessonTalkPartner1MasterAccessor& MasterDataAccessorEventTables::eventTvrLessonTalkPartner1() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrLessonTalkPartner1MasterAccessor>();
}

::DTO::Accessor::EventTvrLessonTalkTitleMasterAccessor& MasterDataAccessorEventTables::eventTvrLessonTalkTitle() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrLessonTalkTitleMasterAccessor>();
}

::DTO::Accessor::EventTvrLessonTicketOddsMasterAccessor& MasterDataAccessorEventTables::eventTvrLessonTicketOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrLessonTicketOddsMasterAccessor>();
}

::DTO::Accessor::EventTvrLoginBonusMasterAccessor& MasterDataAccessorEventTables::eventTvrLoginBonus() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrLoginBonusMasterAccessor>();
}

::DTO::Accessor::EventTvrMemoryStoryMasterAccessor& MasterDataAccessorEventTables::eventTvrMemoryStory() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrMemoryStoryMasterAccessor>();
}

::DTO::Accessor::EventTvrMemoryTypeMasterAccessor& MasterDataAccessorEventTables::eventTvrMemoryType() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrMemoryTypeMasterAccessor>();
}

::DTO::Accessor::EventTvrMessageMasterAccessor& MasterDataAccessorEventTables::eventTvrMessage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrMessageMasterAccessor>();
}

::DTO::Accessor::EventTvrPointRewardMasterAccessor& MasterDataAccessorEventTables::eventTvrPointReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrPointRewardMasterAccessor>();
}

::DTO::Accessor::EventTvrRankingRewardMasterAccessor& MasterDataAccessorEventTables::eventTvrRankingReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrRankingRewardMasterAccessor>();
}

::DTO::Accessor::EventTvrRankingTeamRewardMasterAccessor& MasterDataAccessorEventTables::eventTvrRankingTeamReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrRankingTeamRewardMasterAccessor>();
}

::DTO::Accessor::EventTvrShopItemMasterAccessor& MasterDataAccessorEventTables::eventTvrShopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrShopItemMasterAccessor>();
}

::DTO::Accessor::EventTvrSpecialCardMasterAccessor& MasterDataAccessorEventTables::eventTvrSpecialCard() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrSpecialCardMasterAccessor>();
}

::DTO::Accessor::EventTvrSpecialCostumeMasterAccessor& MasterDataAccessorEventTables::eventTvrSpecialCostume() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrSpecialCostumeMasterAccessor>();
}

::DTO::Accessor::EventTvrTeamBenefitMasterAccessor& MasterDataAccessorEventTables::eventTvrTeamBenefit() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrTeamBenefitMasterAccessor>();
}

::DTO::Accessor::EventTvrTeamConversationMasterAccessor& MasterDataAccessorEventTables::eventTvrTeamConversation() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrTeamConversationMasterAccessor>();
}

::DTO::Accessor::EventTvrTeamPlaystyleMasterAccessor& MasterDataAccessorEventTables::eventTvrTeamPlaystyle() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrTeamPlaystyleMasterAccessor>();
}

::DTO::Accessor::EventTvrTeamPointRewardMasterAccessor& MasterDataAccessorEventTables::eventTvrTeamPointReward() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrTeamPointRewardMasterAccessor>();
}

::DTO::Accessor::EventTvrTipsMasterAccessor& MasterDataAccessorEventTables::eventTvrTips() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrTipsMasterAccessor>();
}

::DTO::Accessor::EventTvrWorkMasterAccessor& MasterDataAccessorEventTables::eventTvrWork() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrWorkMasterAccessor>();
}

::DTO::Accessor::EventTvrWorkOddsMasterAccessor& MasterDataAccessorEventTables::eventTvrWorkOdds() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrWorkOddsMasterAccessor>();
}

::DTO::Accessor::EventTvrWorkPartMasterAccessor& MasterDataAccessorEventTables::eventTvrWorkPart() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrWorkPartMasterAccessor>();
}

::DTO::Accessor::EventTvrWorkSkillPassiveMasterAccessor& MasterDataAccessorEventTables::eventTvrWorkSkillPassive() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrWorkSkillPassiveMasterAccessor>();
}

::DTO::Accessor::EventTvrWorkStageMasterAccessor& MasterDataAccessorEventTables::eventTvrWorkStage() {
  return MasterDataRegistry::Member<::DTO::Accessor::EventTvrWorkStageMasterAccessor>();
}

}  // namespace Velmo::Game

namespace DTO::Accessor {

std::vector<DTOChallengeCommon> EventTvrChallengeCommonMasterAccessor::AllAsChallengeCommon(int eventId) {
  std::vector<DTOEventTvrChallengeCommon> rows = All(eventId);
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

std::vector<DTOChallengeCommonDetail> EventTvrChallengeCommonDetailMasterAccessor::AllAsChallengeCommonDetail(int eventId) {
  std::vector<DTOEventTvrChallengeCommonDetail> rows = All(eventId);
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

std::vector<DTOChallengeContent> EventTvrChallengeContentMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventTvrChallengeContent> rows = All(eventId);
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

std::vector<DTOChallengeDaily> EventTvrChallengeDailyMasterAccessor::AllAsChallengeDaily(int eventId) {
  std::vector<DTOEventTvrChallengeDaily> rows = All(eventId);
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

std::vector<DTOChallengeDailyDetail> EventTvrChallengeDailyDetailMasterAccessor::AllAsChallengeDailyDetail(int eventId) {
  std::vector<DTOEventTvrChallengeDailyDetail> rows = All(eventId);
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

std::vector<DTOWork> EventTvrEncoreMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventTvrEncore> rows = All(eventId);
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

std::vector<DTOWorkPart> EventTvrEncorePartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventTvrEncorePart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventTvrEncoreSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventTvrEncoreSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventTvrEncoreStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventTvrEncoreStage> rows = All(eventId, workId);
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

std::vector<DTOItem> EventTvrItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventTvrItem> rows = All(eventId);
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

std::vector<DTOLessonMain> EventTvrLessonMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventTvrLesson> rows = All(eventId);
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

std::vector<DTOLessonMainMission> EventTvrLessonMissionMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventTvrLessonMission> rows = All(eventId);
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

std::vector<DTOLessonMainTalkPartner1> EventTvrLessonTalkPartner1MasterAccessor::AllAsMain(int eventId, int stageNo) {
  std::vector<DTOEventTvrLessonTalkPartner1> rows = All(eventId, stageNo);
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

std::vector<DTOLessonMainTalkTitle> EventTvrLessonTalkTitleMasterAccessor::AllAsMain(int eventId, int index) {
  std::vector<DTOEventTvrLessonTalkTitle> rows = All(eventId, index);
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

std::vector<DTOEventPvrMemoryStory> EventTvrMemoryStoryMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventTvrMemoryStory> rows = All(eventId);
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

std::vector<DTOMemoryStoryMain> EventTvrMemoryStoryMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventTvrMemoryStory> rows = All(eventId);
  std::vector<DTOMemoryStoryMain> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOMemoryStoryMain& out = list.emplace_back();
    out.id = row.id;
    out.chapter = row.chapterId;
    out.episode = row.episode;
    out.storyId = row.storyId;
    out.title = row.title;
  }
  return list;
}

std::string EventTvrMessageMasterAccessor::GetMessage(int eventId, std::string_view messageId) {
  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);
}

std::vector<DTOEventPvrPointReward> EventTvrPointRewardMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventTvrPointReward> rows = All(eventId);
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

std::vector<DTOEventPvrRankingReward> EventTvrRankingRewardMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventTvrRankingReward> rows = All(eventId);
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

DTOShopItem EventTvrShopItemMasterAccessor::AsItem(const DTOEventTvrShopItem& row) {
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

std::vector<DTOShopItem> EventTvrShopItemMasterAccessor::AllAsItem(int eventId) {
  std::vector<DTOEventTvrShopItem> rows = All(eventId);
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

std::vector<DTOEventPrdSpecialCard> EventTvrSpecialCardMasterAccessor::AllAsPrd(int eventId) {
  std::vector<DTOEventTvrSpecialCard> rows = All(eventId);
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

std::vector<DTOEventPvrSpecialCostume> EventTvrSpecialCostumeMasterAccessor::AllAsPvr(int eventId) {
  std::vector<DTOEventTvrSpecialCostume> rows = All(eventId);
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

std::vector<DTOTips> EventTvrTipsMasterAccessor::AllAsTips(int eventId) {
  std::vector<DTOEventTvrTips> rows = All(eventId);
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

std::vector<DTOWork> EventTvrWorkMasterAccessor::AllAsMain(int eventId) {
  std::vector<DTOEventTvrWork> rows = All(eventId);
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

std::vector<DTOWorkPart> EventTvrWorkPartMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventTvrWorkPart> rows = All(eventId, stageId);
  std::vector<DTOWorkPart> list;
  list.reserve(rows.size());
  for (const auto& row : rows) {
    DTOWorkPart& out = list.emplace_back();
    out.id = row.id;
    out.name = row.name;
  }
  return list;
}

std::vector<DTOWorkSkillPassive> EventTvrWorkSkillPassiveMasterAccessor::AllAsMain(int eventId, int stageId) {
  std::vector<DTOEventTvrWorkSkillPassive> rows = All(eventId, stageId);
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

std::vector<DTOWorkStage> EventTvrWorkStageMasterAccessor::AllAsMain(int eventId, int workId) {
  std::vector<DTOEventTvrWorkStage> rows = All(eventId, workId);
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
