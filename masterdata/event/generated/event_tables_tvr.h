// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Tvr event kind: for each its record (one CSV row,
// fields as the columns in file order, key `id`), its container and its
// accessor, which names the table's file below the event's folder and
// carries the table's conversions into the common shapes.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_container.h"
#include "masterdata/master_accessor.h"
#include "masterdata/records/challenge.h"
#include "masterdata/records/item.h"
#include "masterdata/records/lesson.h"
#include "masterdata/records/memory.h"
#include "masterdata/records/misc.h"
#include "masterdata/records/shop.h"
#include "masterdata/records/work.h"

namespace DTO {

struct DTOEventPrdSpecialCard;
struct DTOEventPvrMemoryStory;
struct DTOEventPvrPointReward;
struct DTOEventPvrRankingReward;
struct DTOEventPvrSpecialCostume;

struct DTOEventTvrChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventTvrChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrChallengeCommon> {};

struct DTOEventTvrChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventTvrChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrChallengeCommonDetail> {};

struct DTOEventTvrChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventTvrChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrChallengeContent> {};

struct DTOEventTvrChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrChallengeDaily, (), (id, challengeContentType, condition))
class DTOEventTvrChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrChallengeDaily> {};

struct DTOEventTvrChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOEventTvrChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrChallengeDailyDetail> {};

struct DTOEventTvrEncore {
  int id = 0;
  int type = 0;
  int encountPassId = 0;
  Velmo::DTO::Text name;
  int image = 0;
  Velmo::DTO::Text successExpression;
  Velmo::DTO::Text failureExpression;
  int attribute = 0;
  Velmo::DTO::Text icon;
  Velmo::DTO::Text bg;
  int expireTime = 0;
  int appearanceTime = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrEncore, (), (id, type, encountPassId, name, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventTvrEncoreContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrEncore> {};

struct DTOEventTvrEncorePart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrEncorePart, (), (id, name))
class DTOEventTvrEncorePartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrEncorePart> {};

struct DTOEventTvrEncoreSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrEncoreSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventTvrEncoreSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrEncoreSkillPassive> {};

struct DTOEventTvrEncoreStage {
  int id = 0;
  int level = 0;
  int score = 0;
  int userExperience = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
  int cardExperience = 0;
  int charaExperience = 0;
  int rewardGroupId = 0;
  int rewardEventPoint = 0;
  int noPairBonus = 0;
  int flushBonus = 0;
  int straightBonus = 0;
  int straightFlushBonus = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrEncoreStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventTvrEncoreStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrEncoreStage> {};

struct DTOEventTvrItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTOEventTvrItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrItem> {};

struct DTOEventTvrLesson {
  int id = 0;
  int storyId = 0;
  int stageId = 0;
  Velmo::DTO::Text title;
  Velmo::DTO::Text placeName;
  Velmo::DTO::Text bg;
  int cost = 0;
  int turnLimit = 0;
  int overLayerSd = 0;
  int charaId1 = 0;
  int charaAttribute1 = 0;
  int charaId2 = 0;
  int charaAttribute2 = 0;
  int charaId3 = 0;
  int charaAttribute3 = 0;
  int maxColorPoint = 0;
  int experienceUser = 0;
  int experienceCard = 0;
  int experienceChara = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
  int rewardEventPoint = 0;
  int ticketOddsId = 0;
  int dropOddsId = 0;
  int rewardGroupId = 0;
  int missionId1 = 0;
  int missionValue1 = 0;
  int missionCondition1 = 0;
  int missionContinuation1 = 0;
  int missionId2 = 0;
  int missionValue2 = 0;
  int missionCondition2 = 0;
  int missionContinuation2 = 0;
  int missionId3 = 0;
  int missionValue3 = 0;
  int missionCondition3 = 0;
  int missionContinuation3 = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrLesson, (), (id, storyId, stageId, title, placeName, bg, cost, turnLimit, overLayerSd, charaId1, charaAttribute1, charaId2, charaAttribute2, charaId3, charaAttribute3, maxColorPoint, experienceUser, experienceCard, experienceChara, rewardTypeId, masterId, quantity, rewardEventPoint, ticketOddsId, dropOddsId, rewardGroupId, missionId1, missionValue1, missionCondition1, missionContinuation1, missionId2, missionValue2, missionCondition2, missionContinuation2, missionId3, missionValue3, missionCondition3, missionContinuation3))
class DTOEventTvrLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrLesson> {};

struct DTOEventTvrLessonMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrLessonMission, (), (id, name, text))
class DTOEventTvrLessonMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrLessonMission> {};

struct DTOEventTvrLessonTalkPartner1 {
  int id = 0;
  int talkId = 0;
  int partnerId = 0;
  int charaId = 0;
  int syncro = 0;
  int sequence = 0;
  Velmo::DTO::Text message;
  Velmo::DTO::Text animationId;
  int isPartner = 0;
  int distance = 0;
  int showTime = 0;
  Velmo::DTO::Text uiEvent;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrLessonTalkPartner1, (), (id, talkId, partnerId, charaId, syncro, sequence, message, animationId, isPartner, distance, showTime, uiEvent))
class DTOEventTvrLessonTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrLessonTalkPartner1> {};

struct DTOEventTvrLessonTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrLessonTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOEventTvrLessonTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrLessonTalkTitle> {};

struct DTOEventTvrLessonTicketOdds {
  int id = 0;
  int rewardType = 0;
  int itemId = 0;
  int quantity = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrLessonTicketOdds, (), (id, rewardType, itemId, quantity, rate))
class DTOEventTvrLessonTicketOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrLessonTicketOdds> {};

struct DTOEventTvrLoginBonus {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrLoginBonus, (), (id, day, rewardGroupId))
class DTOEventTvrLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrLoginBonus> {};

struct DTOEventTvrMemoryStory {
  int id = 0;
  int storyId = 0;
  int conditionStoryId1 = 0;
  int conditionStoryId2 = 0;
  int conditionStoryId3 = 0;
  int conditionStoryId4 = 0;
  int conditionStoryId5 = 0;
  int conditionValue = 0;
  int storypassItemId = 0;
  int cost = 0;
  int typeId = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
  int chapterId = 0;
  int episode = 0;
  Velmo::DTO::Text startAt;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrMemoryStory, (), (id, storyId, conditionStoryId1, conditionStoryId2, conditionStoryId3, conditionStoryId4, conditionStoryId5, conditionValue, storypassItemId, cost, typeId, charaId, title, chapterId, episode, startAt))
class DTOEventTvrMemoryStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrMemoryStory> {};

struct DTOEventTvrMemoryType {
  int id = 0;
  Velmo::DTO::Text type;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrMemoryType, (), (id, type))
class DTOEventTvrMemoryTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrMemoryType> {};

struct DTOEventTvrMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrMessage, (), (id, messageId, message, messageKo))
class DTOEventTvrMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrMessage> {};

struct DTOEventTvrPointReward {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
  int isRepeatable = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrPointReward, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup, isRepeatable))
class DTOEventTvrPointRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrPointReward> {};

struct DTOEventTvrRankingReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrRankingReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventTvrRankingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrRankingReward> {};

struct DTOEventTvrRankingTeamReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrRankingTeamReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventTvrRankingTeamRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrRankingTeamReward> {};

struct DTOEventTvrShopItem {
  int id = 0;
  int sort = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text description;
  int price = 0;
  int rewardGroupId = 0;
  int upperLimit = 0;
  Velmo::DTO::Text imageName;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrShopItem, (), (id, sort, name, description, price, rewardGroupId, upperLimit, imageName, startAt, endAt))
class DTOEventTvrShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrShopItem> {};

struct DTOEventTvrSpecialCard {
  int id = 0;
  int cardId = 0;
  int value0 = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int gachaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrSpecialCard, (), (id, cardId, value0, value1, value2, value3, value4, gachaId))
class DTOEventTvrSpecialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrSpecialCard> {};

struct DTOEventTvrSpecialCostume {
  int id = 0;
  int masterId = 0;
  int value = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrSpecialCostume, (), (id, masterId, value, title))
class DTOEventTvrSpecialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrSpecialCostume> {};

struct DTOEventTvrTeamBenefit {
  int id = 0;
  int rank = 0;
  int rewardEventPoint = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrTeamBenefit, (), (id, rank, rewardEventPoint))
class DTOEventTvrTeamBenefitContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrTeamBenefit> {};

struct DTOEventTvrTeamConversation {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text message;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrTeamConversation, (), (id, type, message))
class DTOEventTvrTeamConversationContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrTeamConversation> {};

struct DTOEventTvrTeamPlaystyle {
  int id = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrTeamPlaystyle, (), (id, description))
class DTOEventTvrTeamPlaystyleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrTeamPlaystyle> {};

struct DTOEventTvrTeamPointReward {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrTeamPointReward, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup))
class DTOEventTvrTeamPointRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrTeamPointReward> {};

struct DTOEventTvrTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrTips, (), (id, pageKey, image, description))
class DTOEventTvrTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrTips> {};

struct DTOEventTvrWork {
  int id = 0;
  int type = 0;
  int encountPassId = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text encountPassMessage;
  int image = 0;
  Velmo::DTO::Text successExpression;
  Velmo::DTO::Text failureExpression;
  int attribute = 0;
  Velmo::DTO::Text icon;
  Velmo::DTO::Text bg;
  int expireTime = 0;
  int appearanceTime = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrWork, (), (id, type, encountPassId, name, encountPassMessage, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventTvrWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrWork> {};

struct DTOEventTvrWorkOdds {
  int id = 0;
  int workId = 0;
  int encoreId = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrWorkOdds, (), (id, workId, encoreId, rate))
class DTOEventTvrWorkOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrWorkOdds> {};

struct DTOEventTvrWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrWorkPart, (), (id, name))
class DTOEventTvrWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrWorkPart> {};

struct DTOEventTvrWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventTvrWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrWorkSkillPassive> {};

struct DTOEventTvrWorkStage {
  int id = 0;
  int level = 0;
  int score = 0;
  int userExperience = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
  int cardExperience = 0;
  int charaExperience = 0;
  int rewardGroupId = 0;
  int rewardEventPoint = 0;
  int noPairBonus = 0;
  int flushBonus = 0;
  int straightBonus = 0;
  int straightFlushBonus = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventTvrWorkStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventTvrWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventTvrWorkStage> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventTvrChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrChallengeCommonMasterAccessor, DTOEventTvrChallengeCommonContainer, DTOEventTvrChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventTvrChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrChallengeCommonDetailMasterAccessor, DTOEventTvrChallengeCommonDetailContainer, DTOEventTvrChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventTvrChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrChallengeContentMasterAccessor, DTOEventTvrChallengeContentContainer, DTOEventTvrChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventTvrChallengeDailyMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrChallengeDailyMasterAccessor, DTOEventTvrChallengeDailyContainer, DTOEventTvrChallengeDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
  std::vector<DTOChallengeDaily> AllAsChallengeDaily(int eventId);
};

class EventTvrChallengeDailyDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrChallengeDailyDetailMasterAccessor, DTOEventTvrChallengeDailyDetailContainer, DTOEventTvrChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeDailyDetail> AllAsChallengeDailyDetail(int eventId);
};

class EventTvrEncoreMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrEncoreMasterAccessor, DTOEventTvrEncoreContainer, DTOEventTvrEncore> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventTvrEncorePartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrEncorePartMasterAccessor, DTOEventTvrEncorePartContainer, DTOEventTvrEncorePart> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventTvrEncoreSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrEncoreSkillPassiveMasterAccessor, DTOEventTvrEncoreSkillPassiveContainer, DTOEventTvrEncoreSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventTvrEncoreStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrEncoreStageMasterAccessor, DTOEventTvrEncoreStageContainer, DTOEventTvrEncoreStage> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

class EventTvrItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrItemMasterAccessor, DTOEventTvrItemContainer, DTOEventTvrItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOItem> AllAsItem(int eventId);
};

class EventTvrLessonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrLessonMasterAccessor, DTOEventTvrLessonContainer, DTOEventTvrLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lesson";
  std::vector<DTOLessonMain> AllAsMain(int eventId);
};

class EventTvrLessonMissionMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrLessonMissionMasterAccessor, DTOEventTvrLessonMissionContainer, DTOEventTvrLessonMission> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "mission";
  std::vector<DTOLessonMainMission> AllAsMain(int eventId);
};

class EventTvrLessonTalkPartner1MasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrLessonTalkPartner1MasterAccessor, DTOEventTvrLessonTalkPartner1Container, DTOEventTvrLessonTalkPartner1> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner1";
  std::vector<DTOLessonMainTalkPartner1> AllAsMain(int eventId, int stageNo);
};

class EventTvrLessonTalkTitleMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrLessonTalkTitleMasterAccessor, DTOEventTvrLessonTalkTitleContainer, DTOEventTvrLessonTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/title";
  std::vector<DTOLessonMainTalkTitle> AllAsMain(int eventId, int index);
};

class EventTvrLessonTicketOddsMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrLessonTicketOddsMasterAccessor, DTOEventTvrLessonTicketOddsContainer, DTOEventTvrLessonTicketOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/ticket/odds";
};

class EventTvrLoginBonusMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrLoginBonusMasterAccessor, DTOEventTvrLoginBonusContainer, DTOEventTvrLoginBonus> {
 public:
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class EventTvrMemoryStoryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrMemoryStoryMasterAccessor, DTOEventTvrMemoryStoryContainer, DTOEventTvrMemoryStory> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "story";
  std::vector<DTOEventPvrMemoryStory> AllAsPvr(int eventId);
  std::vector<DTOMemoryStoryMain> AllAsMain(int eventId);
};

class EventTvrMemoryTypeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrMemoryTypeMasterAccessor, DTOEventTvrMemoryTypeContainer, DTOEventTvrMemoryType> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "type";
};

class EventTvrMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrMessageMasterAccessor, DTOEventTvrMessageContainer, DTOEventTvrMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventTvrPointRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrPointRewardMasterAccessor, DTOEventTvrPointRewardContainer, DTOEventTvrPointReward> {
 public:
  static constexpr std::string_view FILE_PATH = "point";
  static constexpr std::string_view FILE_NAME = "reward";
  std::vector<DTOEventPvrPointReward> AllAsPvr(int eventId);
};

class EventTvrRankingRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrRankingRewardMasterAccessor, DTOEventTvrRankingRewardContainer, DTOEventTvrRankingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking";
  static constexpr std::string_view FILE_NAME = "reward";
  std::vector<DTOEventPvrRankingReward> AllAsPvr(int eventId);
};

class EventTvrRankingTeamRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrRankingTeamRewardMasterAccessor, DTOEventTvrRankingTeamRewardContainer, DTOEventTvrRankingTeamReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking/team";
  static constexpr std::string_view FILE_NAME = "reward";
};

class EventTvrShopItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrShopItemMasterAccessor, DTOEventTvrShopItemContainer, DTOEventTvrShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOShopItem> AllAsItem(int eventId);
  static DTOShopItem AsItem(const DTOEventTvrShopItem& row);
};

class EventTvrSpecialCardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrSpecialCardMasterAccessor, DTOEventTvrSpecialCardContainer, DTOEventTvrSpecialCard> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "card";
  std::vector<DTOEventPrdSpecialCard> AllAsPrd(int eventId);
};

class EventTvrSpecialCostumeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrSpecialCostumeMasterAccessor, DTOEventTvrSpecialCostumeContainer, DTOEventTvrSpecialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "costume";
  std::vector<DTOEventPvrSpecialCostume> AllAsPvr(int eventId);
};

class EventTvrTeamBenefitMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrTeamBenefitMasterAccessor, DTOEventTvrTeamBenefitContainer, DTOEventTvrTeamBenefit> {
 public:
  static constexpr std::string_view FILE_PATH = "team";
  static constexpr std::string_view FILE_NAME = "benefit";
};

class EventTvrTeamConversationMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrTeamConversationMasterAccessor, DTOEventTvrTeamConversationContainer, DTOEventTvrTeamConversation> {
 public:
  static constexpr std::string_view FILE_PATH = "team";
  static constexpr std::string_view FILE_NAME = "conversation";
};

class EventTvrTeamPlaystyleMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrTeamPlaystyleMasterAccessor, DTOEventTvrTeamPlaystyleContainer, DTOEventTvrTeamPlaystyle> {
 public:
  static constexpr std::string_view FILE_PATH = "team";
  static constexpr std::string_view FILE_NAME = "playstyle";
};

class EventTvrTeamPointRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrTeamPointRewardMasterAccessor, DTOEventTvrTeamPointRewardContainer, DTOEventTvrTeamPointReward> {
 public:
  static constexpr std::string_view FILE_PATH = "team/point";
  static constexpr std::string_view FILE_NAME = "reward";
};

class EventTvrTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrTipsMasterAccessor, DTOEventTvrTipsContainer, DTOEventTvrTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

class EventTvrWorkMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrWorkMasterAccessor, DTOEventTvrWorkContainer, DTOEventTvrWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventTvrWorkOddsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventTvrWorkOddsMasterAccessor, DTOEventTvrWorkOddsContainer, DTOEventTvrWorkOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "work";
  static constexpr std::string_view FILE_NAME = "odds";
};

class EventTvrWorkPartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrWorkPartMasterAccessor, DTOEventTvrWorkPartContainer, DTOEventTvrWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventTvrWorkSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrWorkSkillPassiveMasterAccessor, DTOEventTvrWorkSkillPassiveContainer, DTOEventTvrWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventTvrWorkStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventTvrWorkStageMasterAccessor, DTOEventTvrWorkStageContainer, DTOEventTvrWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

}  // namespace DTO::Accessor
