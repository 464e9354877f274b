// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Dvr event kind: for each its record (one CSV row,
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

struct DTOEventDvrChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventDvrChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrChallengeCommon> {};

struct DTOEventDvrChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventDvrChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrChallengeCommonDetail> {};

struct DTOEventDvrChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventDvrChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrChallengeContent> {};

struct DTOEventDvrChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrChallengeDaily, (), (id, challengeContentType, condition))
class DTOEventDvrChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrChallengeDaily> {};

struct DTOEventDvrChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOEventDvrChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrChallengeDailyDetail> {};

struct DTOEventDvrEncore {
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
BOOST_DESCRIBE_STRUCT(DTOEventDvrEncore, (), (id, type, encountPassId, name, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventDvrEncoreContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrEncore> {};

struct DTOEventDvrEncorePart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrEncorePart, (), (id, name))
class DTOEventDvrEncorePartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrEncorePart> {};

struct DTOEventDvrEncoreSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrEncoreSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventDvrEncoreSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrEncoreSkillPassive> {};

struct DTOEventDvrEncoreStage {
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
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrEncoreStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint))
class DTOEventDvrEncoreStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrEncoreStage> {};

struct DTOEventDvrItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTOEventDvrItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrItem> {};

struct DTOEventDvrLesson {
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
BOOST_DESCRIBE_STRUCT(DTOEventDvrLesson, (), (id, storyId, stageId, title, placeName, bg, cost, turnLimit, overLayerSd, charaId1, charaAttribute1, charaId2, charaAttribute2, charaId3, charaAttribute3, maxColorPoint, experienceUser, experienceCard, experienceChara, rewardTypeId, masterId, quantity, rewardEventPoint, ticketOddsId, dropOddsId, rewardGroupId, missionId1, missionValue1, missionCondition1, missionContinuation1, missionId2, missionValue2, missionCondition2, missionContinuation2, missionId3, missionValue3, missionCondition3, missionContinuation3))
class DTOEventDvrLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLesson> {};

struct DTOEventDvrLessonMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrLessonMission, (), (id, name, text))
class DTOEventDvrLessonMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLessonMission> {};

struct DTOEventDvrLessonTalkPartner1 {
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
BOOST_DESCRIBE_STRUCT(DTOEventDvrLessonTalkPartner1, (), (id, talkId, partnerId, charaId, syncro, sequence, message, animationId, isPartner, distance, showTime, uiEvent))
class DTOEventDvrLessonTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLessonTalkPartner1> {};

struct DTOEventDvrLessonTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrLessonTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOEventDvrLessonTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLessonTalkTitle> {};

struct DTOEventDvrLessonTicketOdds {
  int id = 0;
  int rewardType = 0;
  int itemId = 0;
  int quantity = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrLessonTicketOdds, (), (id, rewardType, itemId, quantity, rate))
class DTOEventDvrLessonTicketOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLessonTicketOdds> {};

struct DTOEventDvrLoginBonus {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrLoginBonus, (), (id, day, rewardGroupId))
class DTOEventDvrLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLoginBonus> {};

struct DTOEventDvrLottery {
  int id = 0;
  int lotteryId = 0;
  int scheduleId = 0;
  int lotteryEventItemId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrLottery, (), (id, lotteryId, scheduleId, lotteryEventItemId))
class DTOEventDvrLotteryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLottery> {};

struct DTOEventDvrLotteryReward {
  int id = 0;
  int num = 0;
  int rewardGroupId = 0;
  Velmo::DTO::Text effectType;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrLotteryReward, (), (id, num, rewardGroupId, effectType))
class DTOEventDvrLotteryRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLotteryReward> {};

struct DTOEventDvrLotteryRewardDetail {
  int id = 0;
  int num = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrLotteryRewardDetail, (), (id, num, rewardGroupId))
class DTOEventDvrLotteryRewardDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrLotteryRewardDetail> {};

struct DTOEventDvrMemoryStory {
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
BOOST_DESCRIBE_STRUCT(DTOEventDvrMemoryStory, (), (id, storyId, conditionStoryId1, conditionStoryId2, conditionStoryId3, conditionStoryId4, conditionStoryId5, conditionStoryId6, conditionValue, storypassItemId, cost, typeId, charaId, title, chapterId, episode, startAt))
class DTOEventDvrMemoryStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrMemoryStory> {};

struct DTOEventDvrMemoryType {
  int id = 0;
  Velmo::DTO::Text type;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrMemoryType, (), (id, type))
class DTOEventDvrMemoryTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrMemoryType> {};

struct DTOEventDvrMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrMessage, (), (id, messageId, message, messageKo))
class DTOEventDvrMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrMessage> {};

struct DTOEventDvrPointReward {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
  int isRepeatable = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrPointReward, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup, isRepeatable))
class DTOEventDvrPointRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrPointReward> {};

struct DTOEventDvrRankingReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrRankingReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventDvrRankingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrRankingReward> {};

struct DTOEventDvrSchedule {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
  Velmo::DTO::Text displayEndAt;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrSchedule, (), (id, name, startAt, endAt, displayEndAt))
class DTOEventDvrScheduleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrSchedule> {};

struct DTOEventDvrShopItem {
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
BOOST_DESCRIBE_STRUCT(DTOEventDvrShopItem, (), (id, sort, name, description, price, rewardGroupId, upperLimit, imageName, startAt, endAt))
class DTOEventDvrShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrShopItem> {};

struct DTOEventDvrSpecialCard {
  int id = 0;
  int cardId = 0;
  int value0 = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int gachaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrSpecialCard, (), (id, cardId, value0, value1, value2, value3, value4, gachaId))
class DTOEventDvrSpecialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrSpecialCard> {};

struct DTOEventDvrSpecialCostume {
  int id = 0;
  int masterId = 0;
  int value = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrSpecialCostume, (), (id, masterId, value, title))
class DTOEventDvrSpecialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrSpecialCostume> {};

struct DTOEventDvrTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrTips, (), (id, pageKey, image, description))
class DTOEventDvrTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrTips> {};

struct DTOEventDvrWork {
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
BOOST_DESCRIBE_STRUCT(DTOEventDvrWork, (), (id, type, encountPassId, name, encountPassMessage, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventDvrWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrWork> {};

struct DTOEventDvrWorkOdds {
  int id = 0;
  int workId = 0;
  int encoreId = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrWorkOdds, (), (id, workId, encoreId, rate))
class DTOEventDvrWorkOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrWorkOdds> {};

struct DTOEventDvrWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrWorkPart, (), (id, name))
class DTOEventDvrWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrWorkPart> {};

struct DTOEventDvrWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventDvrWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrWorkSkillPassive> {};

struct DTOEventDvrWorkStage {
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
};
BOOST_DESCRIBE_STRUCT(DTOEventDvrWorkStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint))
class DTOEventDvrWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventDvrWorkStage> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventDvrChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrChallengeCommonMasterAccessor, DTOEventDvrChallengeCommonContainer, DTOEventDvrChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventDvrChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrChallengeCommonDetailMasterAccessor, DTOEventDvrChallengeCommonDetailContainer, DTOEventDvrChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventDvrChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrChallengeContentMasterAccessor, DTOEventDvrChallengeContentContainer, DTOEventDvrChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventDvrChallengeDailyMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrChallengeDailyMasterAccessor, DTOEventDvrChallengeDailyContainer, DTOEventDvrChallengeDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
  std::vector<DTOChallengeDaily> AllAsChallengeDaily(int eventId);
};

class EventDvrChallengeDailyDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrChallengeDailyDetailMasterAccessor, DTOEventDvrChallengeDailyDetailContainer, DTOEventDvrChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeDailyDetail> AllAsChallengeDailyDetail(int eventId);
};

class EventDvrEncoreMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrEncoreMasterAccessor, DTOEventDvrEncoreContainer, DTOEventDvrEncore> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventDvrEncorePartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrEncorePartMasterAccessor, DTOEventDvrEncorePartContainer, DTOEventDvrEncorePart> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventDvrEncoreSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrEncoreSkillPassiveMasterAccessor, DTOEventDvrEncoreSkillPassiveContainer, DTOEventDvrEncoreSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventDvrEncoreStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrEncoreStageMasterAccessor, DTOEventDvrEncoreStageContainer, DTOEventDvrEncoreStage> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

class EventDvrItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrItemMasterAccessor, DTOEventDvrItemContainer, DTOEventDvrItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOItem> AllAsItem(int eventId);
};

class EventDvrLessonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrLessonMasterAccessor, DTOEventDvrLessonContainer, DTOEventDvrLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lesson";
  std::vector<DTOLessonMain> AllAsMain(int eventId);
};

class EventDvrLessonMissionMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrLessonMissionMasterAccessor, DTOEventDvrLessonMissionContainer, DTOEventDvrLessonMission> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "mission";
  std::vector<DTOLessonMainMission> AllAsMain(int eventId);
};

class EventDvrLessonTalkPartner1MasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrLessonTalkPartner1MasterAccessor, DTOEventDvrLessonTalkPartner1Container, DTOEventDvrLessonTalkPartner1> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner1";
  std::vector<DTOLessonMainTalkPartner1> AllAsMain(int eventId, int stageNo);
};

class EventDvrLessonTalkTitleMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrLessonTalkTitleMasterAccessor, DTOEventDvrLessonTalkTitleContainer, DTOEventDvrLessonTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/title";
  std::vector<DTOLessonMainTalkTitle> AllAsMain(int eventId, int index);
};

class EventDvrLessonTicketOddsMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrLessonTicketOddsMasterAccessor, DTOEventDvrLessonTicketOddsContainer, DTOEventDvrLessonTicketOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/ticket/odds";
};

class EventDvrLoginBonusMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrLoginBonusMasterAccessor, DTOEventDvrLoginBonusContainer, DTOEventDvrLoginBonus> {
 public:
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class EventDvrLotteryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrLotteryMasterAccessor, DTOEventDvrLotteryContainer, DTOEventDvrLottery> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lottery";
};

class EventDvrLotteryRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrLotteryRewardMasterAccessor, DTOEventDvrLotteryRewardContainer, DTOEventDvrLotteryReward> {
 public:
  static constexpr std::string_view FILE_PATH = "lottery/reward";
};

class EventDvrLotteryRewardDetailMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrLotteryRewardDetailMasterAccessor, DTOEventDvrLotteryRewardDetailContainer, DTOEventDvrLotteryRewardDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "lottery/reward/detail";
};

class EventDvrMemoryStoryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrMemoryStoryMasterAccessor, DTOEventDvrMemoryStoryContainer, DTOEventDvrMemoryStory> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "story";
  std::vector<DTOEventPvrMemoryStory> AllAsPvr(int eventId);
};

class EventDvrMemoryTypeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrMemoryTypeMasterAccessor, DTOEventDvrMemoryTypeContainer, DTOEventDvrMemoryType> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "type";
};

class EventDvrMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrMessageMasterAccessor, DTOEventDvrMessageContainer, DTOEventDvrMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventDvrPointRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrPointRewardMasterAccessor, DTOEventDvrPointRewardContainer, DTOEventDvrPointReward> {
 public:
  static constexpr std::string_view FILE_PATH = "point/reward";
  std::vector<DTOEventPvrPointReward> AllAsPvr(int eventId, int scheduleId);
};

class EventDvrRankingRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrRankingRewardMasterAccessor, DTOEventDvrRankingRewardContainer, DTOEventDvrRankingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking";
  static constexpr std::string_view FILE_NAME = "reward";
  std::vector<DTOEventPvrRankingReward> AllAsPvr(int eventId);
};

class EventDvrScheduleMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrScheduleMasterAccessor, DTOEventDvrScheduleContainer, DTOEventDvrSchedule> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "schedule";
  std::vector<DTOEventDvrSchedule> AllAsDvr(int eventId);
};

class EventDvrShopItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrShopItemMasterAccessor, DTOEventDvrShopItemContainer, DTOEventDvrShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOShopItem> AllAsItem(int eventId);
  static DTOShopItem AsItem(const DTOEventDvrShopItem& row);
};

class EventDvrSpecialCardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrSpecialCardMasterAccessor, DTOEventDvrSpecialCardContainer, DTOEventDvrSpecialCard> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "card";
  std::vector<DTOEventPrdSpecialCard> AllAsPrd(int eventId);
};

class EventDvrSpecialCostumeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrSpecialCostumeMasterAccessor, DTOEventDvrSpecialCostumeContainer, DTOEventDvrSpecialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "costume";
  std::vector<DTOEventPvrSpecialCostume> AllAsPvr(int eventId);
};

class EventDvrTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrTipsMasterAccessor, DTOEventDvrTipsContainer, DTOEventDvrTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

class EventDvrWorkMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrWorkMasterAccessor, DTOEventDvrWorkContainer, DTOEventDvrWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventDvrWorkOddsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventDvrWorkOddsMasterAccessor, DTOEventDvrWorkOddsContainer, DTOEventDvrWorkOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "work";
  static constexpr std::string_view FILE_NAME = "odds";
};

class EventDvrWorkPartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrWorkPartMasterAccessor, DTOEventDvrWorkPartContainer, DTOEventDvrWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventDvrWorkSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrWorkSkillPassiveMasterAccessor, DTOEventDvrWorkSkillPassiveContainer, DTOEventDvrWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventDvrWorkStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventDvrWorkStageMasterAccessor, DTOEventDvrWorkStageContainer, DTOEventDvrWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

}  // namespace DTO::Accessor
