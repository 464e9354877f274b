// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Ssp event kind: for each its record (one CSV row,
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

struct DTOEventCcpEncoreReward;
struct DTOEventDvrSchedule;
struct DTOEventPrdSpecialCard;
struct DTOEventPvrMemoryStory;
struct DTOEventPvrPointReward;
struct DTOEventPvrRankingReward;
struct DTOEventPvrSpecialCostume;

struct DTOEventSspChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventSspChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspChallengeCommon> {};

struct DTOEventSspChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventSspChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspChallengeCommonDetail> {};

struct DTOEventSspChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventSspChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspChallengeContent> {};

struct DTOEventSspChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspChallengeDaily, (), (id, challengeContentType, condition))
class DTOEventSspChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspChallengeDaily> {};

struct DTOEventSspChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOEventSspChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspChallengeDailyDetail> {};

struct DTOEventSspEncore {
  int id = 0;
  int type = 0;
  int hasMovie = 0;
  Velmo::DTO::Text movieName;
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
  Velmo::DTO::Text encoreType;
  int rate = 0;
  Velmo::DTO::Text encoreCharaImage;
  int charaId = 0;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspEncore, (), (id, type, hasMovie, movieName, encountPassId, name, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime, encoreType, rate, encoreCharaImage, charaId, startAt, endAt))
class DTOEventSspEncoreContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspEncore> {};

struct DTOEventSspEncorePart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspEncorePart, (), (id, name))
class DTOEventSspEncorePartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspEncorePart> {};

struct DTOEventSspEncoreReward {
  int id = 0;
  int rewardGroupId = 0;
  int rate = 0;
  int limited = 0;
  int isPickup = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspEncoreReward, (), (id, rewardGroupId, rate, limited, isPickup))
class DTOEventSspEncoreRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspEncoreReward> {};

struct DTOEventSspEncoreSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspEncoreSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventSspEncoreSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspEncoreSkillPassive> {};

struct DTOEventSspEncoreStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventSspEncoreStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventSspEncoreStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspEncoreStage> {};

struct DTOEventSspItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTOEventSspItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspItem> {};

struct DTOEventSspLesson {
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
BOOST_DESCRIBE_STRUCT(DTOEventSspLesson, (), (id, storyId, stageId, title, placeName, bg, cost, turnLimit, overLayerSd, charaId1, charaAttribute1, charaId2, charaAttribute2, charaId3, charaAttribute3, maxColorPoint, experienceUser, experienceCard, experienceChara, rewardTypeId, masterId, quantity, rewardEventPoint, ticketOddsId, dropOddsId, rewardGroupId, missionId1, missionValue1, missionCondition1, missionContinuation1, missionId2, missionValue2, missionCondition2, missionContinuation2, missionId3, missionValue3, missionCondition3, missionContinuation3))
class DTOEventSspLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspLesson> {};

struct DTOEventSspLessonMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspLessonMission, (), (id, name, text))
class DTOEventSspLessonMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspLessonMission> {};

struct DTOEventSspLessonTalkPartner1 {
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
BOOST_DESCRIBE_STRUCT(DTOEventSspLessonTalkPartner1, (), (id, talkId, partnerId, charaId, syncro, sequence, message, animationId, isPartner, distance, showTime, uiEvent))
class DTOEventSspLessonTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOEventSspLessonTalkPartner1> {};

struct DTOEventSspLessonTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspLessonTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOEventSspLessonTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspLessonTalkTitle> {};

struct DTOEventSspLessonTicketOdds {
  int id = 0;
  int rewardType = 0;
  int itemId = 0;
  int quantity = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspLessonTicketOdds, (), (id, rewardType, itemId, quantity, rate))
class DTOEventSspLessonTicketOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspLessonTicketOdds> {};

struct DTOEventSspLoginBonus {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspLoginBonus, (), (id, day, rewardGroupId))
class DTOEventSspLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspLoginBonus> {};

struct DTOEventSspMemoryStory {
  int id = 0;
  int storyId = 0;
  int conditionStoryId1 = 0;
  int conditionStoryId2 = 0;
  int conditionStoryId3 = 0;
  int conditionStoryId4 = 0;
  int conditionStoryId5 = 0;
  int conditionStoryId6 = 0;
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
BOOST_DESCRIBE_STRUCT(DTOEventSspMemoryStory, (), (id, storyId, conditionStoryId1, conditionStoryId2, conditionStoryId3, conditionStoryId4, conditionStoryId5, conditionStoryId6, conditionValue, storypassItemId, cost, typeId, charaId, title, chapterId, episode, startAt))
class DTOEventSspMemoryStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspMemoryStory> {};

struct DTOEventSspMemoryType {
  int id = 0;
  Velmo::DTO::Text type;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspMemoryType, (), (id, type))
class DTOEventSspMemoryTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspMemoryType> {};

struct DTOEventSspMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspMessage, (), (id, messageId, message, messageKo))
class DTOEventSspMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspMessage> {};

struct DTOEventSspPointReward {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
  int isRepeatable = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspPointReward, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup, isRepeatable))
class DTOEventSspPointRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspPointReward> {};

struct DTOEventSspRankingReason {
  int id = 0;
  int masterId = 0;
  int reasonId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspRankingReason, (), (id, masterId, reasonId))
class DTOEventSspRankingReasonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspRankingReason> {};

struct DTOEventSspRankingReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspRankingReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventSspRankingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspRankingReward> {};

struct DTOEventSspSchedule {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
  Velmo::DTO::Text displayEndAt;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspSchedule, (), (id, name, startAt, endAt, displayEndAt))
class DTOEventSspScheduleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspSchedule> {};

struct DTOEventSspShopItem {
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
BOOST_DESCRIBE_STRUCT(DTOEventSspShopItem, (), (id, sort, name, description, price, rewardGroupId, upperLimit, imageName, startAt, endAt))
class DTOEventSspShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspShopItem> {};

struct DTOEventSspSpecialCard {
  int id = 0;
  int cardId = 0;
  int value0 = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int gachaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspSpecialCard, (), (id, cardId, value0, value1, value2, value3, value4, gachaId))
class DTOEventSspSpecialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspSpecialCard> {};

struct DTOEventSspSpecialCostume {
  int id = 0;
  int masterId = 0;
  int value = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspSpecialCostume, (), (id, masterId, value, title))
class DTOEventSspSpecialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspSpecialCostume> {};

struct DTOEventSspTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspTips, (), (id, pageKey, image, description))
class DTOEventSspTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspTips> {};

struct DTOEventSspWork {
  int id = 0;
  int type = 0;
  int hasMovie = 0;
  Velmo::DTO::Text movieName;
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
BOOST_DESCRIBE_STRUCT(DTOEventSspWork, (), (id, type, hasMovie, movieName, encountPassId, name, encountPassMessage, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventSspWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspWork> {};

struct DTOEventSspWorkOdds {
  int id = 0;
  int workId = 0;
  int encoreId = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspWorkOdds, (), (id, workId, encoreId, rate))
class DTOEventSspWorkOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspWorkOdds> {};

struct DTOEventSspWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspWorkPart, (), (id, name))
class DTOEventSspWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspWorkPart> {};

struct DTOEventSspWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventSspWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventSspWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspWorkSkillPassive> {};

struct DTOEventSspWorkStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventSspWorkStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventSspWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventSspWorkStage> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventSspChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspChallengeCommonMasterAccessor, DTOEventSspChallengeCommonContainer, DTOEventSspChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventSspChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspChallengeCommonDetailMasterAccessor, DTOEventSspChallengeCommonDetailContainer, DTOEventSspChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventSspChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspChallengeContentMasterAccessor, DTOEventSspChallengeContentContainer, DTOEventSspChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventSspChallengeDailyMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspChallengeDailyMasterAccessor, DTOEventSspChallengeDailyContainer, DTOEventSspChallengeDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
  std::vector<DTOChallengeDaily> AllAsChallengeDaily(int eventId);
};

class EventSspChallengeDailyDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspChallengeDailyDetailMasterAccessor, DTOEventSspChallengeDailyDetailContainer, DTOEventSspChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeDailyDetail> AllAsChallengeDailyDetail(int eventId);
};

class EventSspEncoreMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspEncoreMasterAccessor, DTOEventSspEncoreContainer, DTOEventSspEncore> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventSspEncorePartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspEncorePartMasterAccessor, DTOEventSspEncorePartContainer, DTOEventSspEncorePart> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventSspEncoreRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspEncoreRewardMasterAccessor, DTOEventSspEncoreRewardContainer, DTOEventSspEncoreReward> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/reward";
  std::vector<DTOEventCcpEncoreReward> AllToCcp(int eventId, int encoreId);
};

class EventSspEncoreSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspEncoreSkillPassiveMasterAccessor, DTOEventSspEncoreSkillPassiveContainer, DTOEventSspEncoreSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventSspEncoreStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspEncoreStageMasterAccessor, DTOEventSspEncoreStageContainer, DTOEventSspEncoreStage> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

class EventSspItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspItemMasterAccessor, DTOEventSspItemContainer, DTOEventSspItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOItem> AllAsItem(int eventId);
};

class EventSspLessonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspLessonMasterAccessor, DTOEventSspLessonContainer, DTOEventSspLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lesson";
  std::vector<DTOLessonMain> AllAsMain(int eventId);
};

class EventSspLessonMissionMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspLessonMissionMasterAccessor, DTOEventSspLessonMissionContainer, DTOEventSspLessonMission> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "mission";
  std::vector<DTOLessonMainMission> AllAsMain(int eventId);
};

class EventSspLessonTalkPartner1MasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspLessonTalkPartner1MasterAccessor, DTOEventSspLessonTalkPartner1Container, DTOEventSspLessonTalkPartner1> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner1";
  std::vector<DTOLessonMainTalkPartner1> AllAsMain(int eventId, int stageNo);
};

class EventSspLessonTalkTitleMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspLessonTalkTitleMasterAccessor, DTOEventSspLessonTalkTitleContainer, DTOEventSspLessonTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/title";
  std::vector<DTOLessonMainTalkTitle> AllAsMain(int eventId, int index);
};

class EventSspLessonTicketOddsMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspLessonTicketOddsMasterAccessor, DTOEventSspLessonTicketOddsContainer, DTOEventSspLessonTicketOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/ticket/odds";
};

class EventSspLoginBonusMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspLoginBonusMasterAccessor, DTOEventSspLoginBonusContainer, DTOEventSspLoginBonus> {
 public:
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class EventSspMemoryStoryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspMemoryStoryMasterAccessor, DTOEventSspMemoryStoryContainer, DTOEventSspMemoryStory> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "story";
  std::vector<DTOEventPvrMemoryStory> AllAsPvr(int eventId);
};

class EventSspMemoryTypeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspMemoryTypeMasterAccessor, DTOEventSspMemoryTypeContainer, DTOEventSspMemoryType> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "type";
};

class EventSspMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspMessageMasterAccessor, DTOEventSspMessageContainer, DTOEventSspMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventSspPointRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspPointRewardMasterAccessor, DTOEventSspPointRewardContainer, DTOEventSspPointReward> {
 public:
  static constexpr std::string_view FILE_PATH = "point/reward";
  std::vector<DTOEventPvrPointReward> AllAsPvr(int eventId, int scheduleId);
};

class EventSspRankingReasonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspRankingReasonMasterAccessor, DTOEventSspRankingReasonContainer, DTOEventSspRankingReason> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking";
  static constexpr std::string_view FILE_NAME = "reason";
};

class EventSspRankingRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspRankingRewardMasterAccessor, DTOEventSspRankingRewardContainer, DTOEventSspRankingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking/reward";
  std::vector<DTOEventPvrRankingReward> AllAsPvr(int eventId, int metaId);
};

class EventSspScheduleMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspScheduleMasterAccessor, DTOEventSspScheduleContainer, DTOEventSspSchedule> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "schedule";
  std::vector<DTOEventDvrSchedule> AllAsDvr(int eventId);
};

class EventSspShopItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspShopItemMasterAccessor, DTOEventSspShopItemContainer, DTOEventSspShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOShopItem> AllAsItem(int eventId);
  static DTOShopItem AsItem(const DTOEventSspShopItem& row);
};

class EventSspSpecialCardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspSpecialCardMasterAccessor, DTOEventSspSpecialCardContainer, DTOEventSspSpecialCard> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "card";
  std::vector<DTOEventPrdSpecialCard> AllAsPrd(int eventId);
};

class EventSspSpecialCostumeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspSpecialCostumeMasterAccessor, DTOEventSspSpecialCostumeContainer, DTOEventSspSpecialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "costume";
  std::vector<DTOEventPvrSpecialCostume> AllAsPvr(int eventId);
};

class EventSspTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspTipsMasterAccessor, DTOEventSspTipsContainer, DTOEventSspTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

class EventSspWorkMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspWorkMasterAccessor, DTOEventSspWorkContainer, DTOEventSspWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventSspWorkOddsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventSspWorkOddsMasterAccessor, DTOEventSspWorkOddsContainer, DTOEventSspWorkOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "work";
  static constexpr std::string_view FILE_NAME = "odds";
};

class EventSspWorkPartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspWorkPartMasterAccessor, DTOEventSspWorkPartContainer, DTOEventSspWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventSspWorkSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspWorkSkillPassiveMasterAccessor, DTOEventSspWorkSkillPassiveContainer, DTOEventSspWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventSspWorkStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventSspWorkStageMasterAccessor, DTOEventSspWorkStageContainer, DTOEventSspWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

}  // namespace DTO::Accessor
