// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Ccp event kind: for each its record (one CSV row,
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

struct DTOEventDvrSchedule;
struct DTOEventPrdSpecialCard;
struct DTOEventPvrMemoryStory;
struct DTOEventPvrPointReward;
struct DTOEventPvrRankingReward;
struct DTOEventPvrSpecialCostume;

struct DTOEventCcpChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventCcpChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpChallengeCommon> {};

struct DTOEventCcpChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventCcpChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpChallengeCommonDetail> {};

struct DTOEventCcpChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventCcpChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpChallengeContent> {};

struct DTOEventCcpChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpChallengeDaily, (), (id, challengeContentType, condition))
class DTOEventCcpChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpChallengeDaily> {};

struct DTOEventCcpChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOEventCcpChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpChallengeDailyDetail> {};

struct DTOEventCcpEncore {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpEncore, (), (id, type, hasMovie, movieName, encountPassId, name, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime, encoreType, rate, encoreCharaImage, charaId, startAt, endAt))
class DTOEventCcpEncoreContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpEncore> {};

struct DTOEventCcpEncorePart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpEncorePart, (), (id, name))
class DTOEventCcpEncorePartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpEncorePart> {};

struct DTOEventCcpEncoreReward {
  int id = 0;
  int rewardGroupId = 0;
  int rate = 0;
  int limited = 0;
  int isPickup = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpEncoreReward, (), (id, rewardGroupId, rate, limited, isPickup))
class DTOEventCcpEncoreRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpEncoreReward> {};

struct DTOEventCcpEncoreSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpEncoreSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventCcpEncoreSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpEncoreSkillPassive> {};

struct DTOEventCcpEncoreStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpEncoreStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventCcpEncoreStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpEncoreStage> {};

struct DTOEventCcpItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTOEventCcpItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpItem> {};

struct DTOEventCcpLesson {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpLesson, (), (id, storyId, stageId, title, placeName, bg, cost, turnLimit, overLayerSd, charaId1, charaAttribute1, charaId2, charaAttribute2, charaId3, charaAttribute3, maxColorPoint, experienceUser, experienceCard, experienceChara, rewardTypeId, masterId, quantity, rewardEventPoint, ticketOddsId, dropOddsId, rewardGroupId, missionId1, missionValue1, missionCondition1, missionContinuation1, missionId2, missionValue2, missionCondition2, missionContinuation2, missionId3, missionValue3, missionCondition3, missionContinuation3))
class DTOEventCcpLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpLesson> {};

struct DTOEventCcpLessonMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpLessonMission, (), (id, name, text))
class DTOEventCcpLessonMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpLessonMission> {};

struct DTOEventCcpLessonTalkPartner1 {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpLessonTalkPartner1, (), (id, talkId, partnerId, charaId, syncro, sequence, message, animationId, isPartner, distance, showTime, uiEvent))
class DTOEventCcpLessonTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpLessonTalkPartner1> {};

struct DTOEventCcpLessonTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpLessonTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOEventCcpLessonTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpLessonTalkTitle> {};

struct DTOEventCcpLessonTicketOdds {
  int id = 0;
  int rewardType = 0;
  int itemId = 0;
  int quantity = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpLessonTicketOdds, (), (id, rewardType, itemId, quantity, rate))
class DTOEventCcpLessonTicketOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpLessonTicketOdds> {};

struct DTOEventCcpLoginBonus {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpLoginBonus, (), (id, day, rewardGroupId))
class DTOEventCcpLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpLoginBonus> {};

struct DTOEventCcpMemoryStory {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpMemoryStory, (), (id, storyId, conditionStoryId1, conditionStoryId2, conditionStoryId3, conditionStoryId4, conditionStoryId5, conditionStoryId6, conditionValue, storypassItemId, cost, typeId, charaId, title, chapterId, episode, startAt))
class DTOEventCcpMemoryStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpMemoryStory> {};

struct DTOEventCcpMemoryType {
  int id = 0;
  Velmo::DTO::Text type;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpMemoryType, (), (id, type))
class DTOEventCcpMemoryTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpMemoryType> {};

struct DTOEventCcpMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpMessage, (), (id, messageId, message, messageKo))
class DTOEventCcpMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpMessage> {};

struct DTOEventCcpPointReward {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
  int isRepeatable = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpPointReward, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup, isRepeatable))
class DTOEventCcpPointRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpPointReward> {};

struct DTOEventCcpRankingReason {
  int id = 0;
  int masterId = 0;
  int reasonId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpRankingReason, (), (id, masterId, reasonId))
class DTOEventCcpRankingReasonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpRankingReason> {};

struct DTOEventCcpRankingReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpRankingReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventCcpRankingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpRankingReward> {};

struct DTOEventCcpSchedule {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
  Velmo::DTO::Text displayEndAt;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpSchedule, (), (id, name, startAt, endAt, displayEndAt))
class DTOEventCcpScheduleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpSchedule> {};

struct DTOEventCcpShopItem {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpShopItem, (), (id, sort, name, description, price, rewardGroupId, upperLimit, imageName, startAt, endAt))
class DTOEventCcpShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpShopItem> {};

struct DTOEventCcpSpecialCard {
  int id = 0;
  int cardId = 0;
  int value0 = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int gachaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpSpecialCard, (), (id, cardId, value0, value1, value2, value3, value4, gachaId))
class DTOEventCcpSpecialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpSpecialCard> {};

struct DTOEventCcpSpecialCostume {
  int id = 0;
  int masterId = 0;
  int value = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpSpecialCostume, (), (id, masterId, value, title))
class DTOEventCcpSpecialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpSpecialCostume> {};

struct DTOEventCcpTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpTips, (), (id, pageKey, image, description))
class DTOEventCcpTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpTips> {};

struct DTOEventCcpWork {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpWork, (), (id, type, hasMovie, movieName, encountPassId, name, encountPassMessage, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventCcpWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpWork> {};

struct DTOEventCcpWorkOdds {
  int id = 0;
  int workId = 0;
  int encoreId = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpWorkOdds, (), (id, workId, encoreId, rate))
class DTOEventCcpWorkOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpWorkOdds> {};

struct DTOEventCcpWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpWorkPart, (), (id, name))
class DTOEventCcpWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpWorkPart> {};

struct DTOEventCcpWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventCcpWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventCcpWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpWorkSkillPassive> {};

struct DTOEventCcpWorkStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventCcpWorkStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventCcpWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventCcpWorkStage> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventCcpChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpChallengeCommonMasterAccessor, DTOEventCcpChallengeCommonContainer, DTOEventCcpChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventCcpChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpChallengeCommonDetailMasterAccessor, DTOEventCcpChallengeCommonDetailContainer, DTOEventCcpChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventCcpChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpChallengeContentMasterAccessor, DTOEventCcpChallengeContentContainer, DTOEventCcpChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventCcpChallengeDailyMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpChallengeDailyMasterAccessor, DTOEventCcpChallengeDailyContainer, DTOEventCcpChallengeDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
  std::vector<DTOChallengeDaily> AllAsChallengeDaily(int eventId);
};

class EventCcpChallengeDailyDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpChallengeDailyDetailMasterAccessor, DTOEventCcpChallengeDailyDetailContainer, DTOEventCcpChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeDailyDetail> AllAsChallengeDailyDetail(int eventId);
};

class EventCcpEncoreMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpEncoreMasterAccessor, DTOEventCcpEncoreContainer, DTOEventCcpEncore> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventCcpEncorePartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpEncorePartMasterAccessor, DTOEventCcpEncorePartContainer, DTOEventCcpEncorePart> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventCcpEncoreRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpEncoreRewardMasterAccessor, DTOEventCcpEncoreRewardContainer, DTOEventCcpEncoreReward> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/reward";
};

class EventCcpEncoreSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpEncoreSkillPassiveMasterAccessor, DTOEventCcpEncoreSkillPassiveContainer, DTOEventCcpEncoreSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventCcpEncoreStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpEncoreStageMasterAccessor, DTOEventCcpEncoreStageContainer, DTOEventCcpEncoreStage> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

class EventCcpItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpItemMasterAccessor, DTOEventCcpItemContainer, DTOEventCcpItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOItem> AllAsItem(int eventId);
};

class EventCcpLessonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpLessonMasterAccessor, DTOEventCcpLessonContainer, DTOEventCcpLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lesson";
  std::vector<DTOLessonMain> AllAsMain(int eventId);
};

class EventCcpLessonMissionMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpLessonMissionMasterAccessor, DTOEventCcpLessonMissionContainer, DTOEventCcpLessonMission> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "mission";
  std::vector<DTOLessonMainMission> AllAsMain(int eventId);
};

class EventCcpLessonTalkPartner1MasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpLessonTalkPartner1MasterAccessor, DTOEventCcpLessonTalkPartner1Container, DTOEventCcpLessonTalkPartner1> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner1";
  std::vector<DTOLessonMainTalkPartner1> AllAsMain(int eventId, int stageNo);
};

class EventCcpLessonTalkTitleMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpLessonTalkTitleMasterAccessor, DTOEventCcpLessonTalkTitleContainer, DTOEventCcpLessonTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/title";
  std::vector<DTOLessonMainTalkTitle> AllAsMain(int eventId, int index);
};

class EventCcpLessonTicketOddsMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpLessonTicketOddsMasterAccessor, DTOEventCcpLessonTicketOddsContainer, DTOEventCcpLessonTicketOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/ticket/odds";
};

class EventCcpLoginBonusMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpLoginBonusMasterAccessor, DTOEventCcpLoginBonusContainer, DTOEventCcpLoginBonus> {
 public:
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class EventCcpMemoryStoryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpMemoryStoryMasterAccessor, DTOEventCcpMemoryStoryContainer, DTOEventCcpMemoryStory> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "story";
  std::vector<DTOEventPvrMemoryStory> AllAsPvr(int eventId);
};

class EventCcpMemoryTypeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpMemoryTypeMasterAccessor, DTOEventCcpMemoryTypeContainer, DTOEventCcpMemoryType> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "type";
};

class EventCcpMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpMessageMasterAccessor, DTOEventCcpMessageContainer, DTOEventCcpMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventCcpPointRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpPointRewardMasterAccessor, DTOEventCcpPointRewardContainer, DTOEventCcpPointReward> {
 public:
  static constexpr std::string_view FILE_PATH = "point/reward";
  std::vector<DTOEventPvrPointReward> AllAsPvr(int eventId, int scheduleId);
};

class EventCcpRankingReasonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpRankingReasonMasterAccessor, DTOEventCcpRankingReasonContainer, DTOEventCcpRankingReason> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking";
  static constexpr std::string_view FILE_NAME = "reason";
};

class EventCcpRankingRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpRankingRewardMasterAccessor, DTOEventCcpRankingRewardContainer, DTOEventCcpRankingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking";
  static constexpr std::string_view FILE_NAME = "reward";
  std::vector<DTOEventPvrRankingReward> AllAsPvr(int eventId);
};

class EventCcpScheduleMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpScheduleMasterAccessor, DTOEventCcpScheduleContainer, DTOEventCcpSchedule> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "schedule";
  std::vector<DTOEventDvrSchedule> AllAsDvr(int eventId);
};

class EventCcpShopItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpShopItemMasterAccessor, DTOEventCcpShopItemContainer, DTOEventCcpShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOShopItem> AllAsItem(int eventId);
  static DTOShopItem AsItem(const DTOEventCcpShopItem& row);
};

class EventCcpSpecialCardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpSpecialCardMasterAccessor, DTOEventCcpSpecialCardContainer, DTOEventCcpSpecialCard> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "card";
  std::vector<DTOEventPrdSpecialCard> AllAsPrd(int eventId);
};

class EventCcpSpecialCostumeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpSpecialCostumeMasterAccessor, DTOEventCcpSpecialCostumeContainer, DTOEventCcpSpecialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "costume";
  std::vector<DTOEventPvrSpecialCostume> AllAsPvr(int eventId);
};

class EventCcpTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpTipsMasterAccessor, DTOEventCcpTipsContainer, DTOEventCcpTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

class EventCcpWorkMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpWorkMasterAccessor, DTOEventCcpWorkContainer, DTOEventCcpWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventCcpWorkOddsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventCcpWorkOddsMasterAccessor, DTOEventCcpWorkOddsContainer, DTOEventCcpWorkOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "work";
  static constexpr std::string_view FILE_NAME = "odds";
};

class EventCcpWorkPartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpWorkPartMasterAccessor, DTOEventCcpWorkPartContainer, DTOEventCcpWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventCcpWorkSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpWorkSkillPassiveMasterAccessor, DTOEventCcpWorkSkillPassiveContainer, DTOEventCcpWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventCcpWorkStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventCcpWorkStageMasterAccessor, DTOEventCcpWorkStageContainer, DTOEventCcpWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

}  // namespace DTO::Accessor
