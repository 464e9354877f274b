// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Pvr event kind: for each its record (one CSV row,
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

struct DTOEventPvrChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventPvrChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrChallengeCommon> {};

struct DTOEventPvrChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventPvrChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrChallengeCommonDetail> {};

struct DTOEventPvrChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventPvrChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrChallengeContent> {};

struct DTOEventPvrChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrChallengeDaily, (), (id, challengeContentType, condition))
class DTOEventPvrChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrChallengeDaily> {};

struct DTOEventPvrChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOEventPvrChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrChallengeDailyDetail> {};

struct DTOEventPvrEncore {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrEncore, (), (id, type, encountPassId, name, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventPvrEncoreContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrEncore> {};

struct DTOEventPvrEncorePart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrEncorePart, (), (id, name))
class DTOEventPvrEncorePartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrEncorePart> {};

struct DTOEventPvrEncoreSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrEncoreSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventPvrEncoreSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrEncoreSkillPassive> {};

struct DTOEventPvrEncoreStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrEncoreStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint))
class DTOEventPvrEncoreStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrEncoreStage> {};

struct DTOEventPvrItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTOEventPvrItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrItem> {};

struct DTOEventPvrLesson {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrLesson, (), (id, storyId, stageId, title, placeName, bg, cost, turnLimit, overLayerSd, charaId1, charaAttribute1, charaId2, charaAttribute2, charaId3, charaAttribute3, maxColorPoint, experienceUser, experienceCard, experienceChara, rewardTypeId, masterId, quantity, rewardEventPoint, ticketOddsId, dropOddsId, rewardGroupId, missionId1, missionValue1, missionCondition1, missionContinuation1, missionId2, missionValue2, missionCondition2, missionContinuation2, missionId3, missionValue3, missionCondition3, missionContinuation3))
class DTOEventPvrLessonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrLesson> {};

struct DTOEventPvrLessonMission {
  int id = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text text;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrLessonMission, (), (id, name, text))
class DTOEventPvrLessonMissionContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrLessonMission> {};

struct DTOEventPvrLessonTalkPartner1 {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrLessonTalkPartner1, (), (id, talkId, partnerId, charaId, syncro, sequence, message, animationId, isPartner, distance, showTime, uiEvent))
class DTOEventPvrLessonTalkPartner1Container : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrLessonTalkPartner1> {};

struct DTOEventPvrLessonTalkTitle {
  int id = 0;
  int talkId = 0;
  int partnerIndex = 0;
  int charaId = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrLessonTalkTitle, (), (id, talkId, partnerIndex, charaId, title))
class DTOEventPvrLessonTalkTitleContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrLessonTalkTitle> {};

struct DTOEventPvrLessonTicketOdds {
  int id = 0;
  int rewardType = 0;
  int itemId = 0;
  int quantity = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrLessonTicketOdds, (), (id, rewardType, itemId, quantity, rate))
class DTOEventPvrLessonTicketOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrLessonTicketOdds> {};

struct DTOEventPvrLoginBonus {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrLoginBonus, (), (id, day, rewardGroupId))
class DTOEventPvrLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrLoginBonus> {};

struct DTOEventPvrMemoryStory {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrMemoryStory, (), (id, storyId, conditionStoryId1, conditionStoryId2, conditionStoryId3, conditionStoryId4, conditionStoryId5, conditionStoryId6, conditionValue, storypassItemId, cost, typeId, charaId, title, chapterId, episode, startAt))
class DTOEventPvrMemoryStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrMemoryStory> {};

struct DTOEventPvrMemoryType {
  int id = 0;
  Velmo::DTO::Text type;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrMemoryType, (), (id, type))
class DTOEventPvrMemoryTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrMemoryType> {};

struct DTOEventPvrMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrMessage, (), (id, messageId, message, messageKo))
class DTOEventPvrMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrMessage> {};

struct DTOEventPvrPointReward {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
  int isRepeatable = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrPointReward, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup, isRepeatable))
class DTOEventPvrPointRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrPointReward> {};

struct DTOEventPvrRankingReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrRankingReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventPvrRankingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrRankingReward> {};

struct DTOEventPvrShopItem {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrShopItem, (), (id, sort, name, description, price, rewardGroupId, upperLimit, imageName, startAt, endAt))
class DTOEventPvrShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrShopItem> {};

struct DTOEventPvrSpecialCard {
  int id = 0;
  int cardId = 0;
  int value0 = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int gachaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrSpecialCard, (), (id, cardId, value0, value1, value2, value3, value4, gachaId))
class DTOEventPvrSpecialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrSpecialCard> {};

struct DTOEventPvrSpecialCostume {
  int id = 0;
  int masterId = 0;
  int value = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrSpecialCostume, (), (id, masterId, value, title))
class DTOEventPvrSpecialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrSpecialCostume> {};

struct DTOEventPvrTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrTips, (), (id, pageKey, image, description))
class DTOEventPvrTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrTips> {};

struct DTOEventPvrWork {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrWork, (), (id, type, encountPassId, name, encountPassMessage, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventPvrWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrWork> {};

struct DTOEventPvrWorkOdds {
  int id = 0;
  int workId = 0;
  int encoreId = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrWorkOdds, (), (id, workId, encoreId, rate))
class DTOEventPvrWorkOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrWorkOdds> {};

struct DTOEventPvrWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrWorkPart, (), (id, name))
class DTOEventPvrWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrWorkPart> {};

struct DTOEventPvrWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventPvrWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventPvrWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrWorkSkillPassive> {};

struct DTOEventPvrWorkStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventPvrWorkStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint))
class DTOEventPvrWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPvrWorkStage> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventPvrChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrChallengeCommonMasterAccessor, DTOEventPvrChallengeCommonContainer, DTOEventPvrChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventPvrChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrChallengeCommonDetailMasterAccessor, DTOEventPvrChallengeCommonDetailContainer, DTOEventPvrChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventPvrChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrChallengeContentMasterAccessor, DTOEventPvrChallengeContentContainer, DTOEventPvrChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventPvrChallengeDailyMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrChallengeDailyMasterAccessor, DTOEventPvrChallengeDailyContainer, DTOEventPvrChallengeDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
  std::vector<DTOChallengeDaily> AllAsChallengeDaily(int eventId);
};

class EventPvrChallengeDailyDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrChallengeDailyDetailMasterAccessor, DTOEventPvrChallengeDailyDetailContainer, DTOEventPvrChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeDailyDetail> AllAsChallengeDailyDetail(int eventId);
};

class EventPvrEncoreMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrEncoreMasterAccessor, DTOEventPvrEncoreContainer, DTOEventPvrEncore> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventPvrEncorePartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrEncorePartMasterAccessor, DTOEventPvrEncorePartContainer, DTOEventPvrEncorePart> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventPvrEncoreSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrEncoreSkillPassiveMasterAccessor, DTOEventPvrEncoreSkillPassiveContainer, DTOEventPvrEncoreSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventPvrEncoreStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrEncoreStageMasterAccessor, DTOEventPvrEncoreStageContainer, DTOEventPvrEncoreStage> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

class EventPvrItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrItemMasterAccessor, DTOEventPvrItemContainer, DTOEventPvrItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOItem> AllAsItem(int eventId);
};

class EventPvrLessonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrLessonMasterAccessor, DTOEventPvrLessonContainer, DTOEventPvrLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "lesson";
  std::vector<DTOLessonMain> AllAsMain(int eventId);
};

class EventPvrLessonMissionMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrLessonMissionMasterAccessor, DTOEventPvrLessonMissionContainer, DTOEventPvrLessonMission> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "mission";
  std::vector<DTOLessonMainMission> AllAsMain(int eventId);
};

class EventPvrLessonTalkPartner1MasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrLessonTalkPartner1MasterAccessor, DTOEventPvrLessonTalkPartner1Container, DTOEventPvrLessonTalkPartner1> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/partner1";
  std::vector<DTOLessonMainTalkPartner1> AllAsMain(int eventId, int stageNo);
};

class EventPvrLessonTalkTitleMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrLessonTalkTitleMasterAccessor, DTOEventPvrLessonTalkTitleContainer, DTOEventPvrLessonTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/talk/title";
  std::vector<DTOLessonMainTalkTitle> AllAsMain(int eventId, int index);
};

class EventPvrLessonTicketOddsMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrLessonTicketOddsMasterAccessor, DTOEventPvrLessonTicketOddsContainer, DTOEventPvrLessonTicketOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/ticket/odds";
};

class EventPvrLoginBonusMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrLoginBonusMasterAccessor, DTOEventPvrLoginBonusContainer, DTOEventPvrLoginBonus> {
 public:
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class EventPvrMemoryStoryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrMemoryStoryMasterAccessor, DTOEventPvrMemoryStoryContainer, DTOEventPvrMemoryStory> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "story";
};

class EventPvrMemoryTypeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrMemoryTypeMasterAccessor, DTOEventPvrMemoryTypeContainer, DTOEventPvrMemoryType> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "type";
};

class EventPvrMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrMessageMasterAccessor, DTOEventPvrMessageContainer, DTOEventPvrMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventPvrPointRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrPointRewardMasterAccessor, DTOEventPvrPointRewardContainer, DTOEventPvrPointReward> {
 public:
  static constexpr std::string_view FILE_PATH = "point";
  static constexpr std::string_view FILE_NAME = "reward";
};

class EventPvrRankingRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrRankingRewardMasterAccessor, DTOEventPvrRankingRewardContainer, DTOEventPvrRankingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking";
  static constexpr std::string_view FILE_NAME = "reward";
};

class EventPvrShopItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrShopItemMasterAccessor, DTOEventPvrShopItemContainer, DTOEventPvrShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOShopItem> AllAsItem(int eventId);
  static DTOShopItem AsItem(const DTOEventPvrShopItem& row);
};

class EventPvrSpecialCardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrSpecialCardMasterAccessor, DTOEventPvrSpecialCardContainer, DTOEventPvrSpecialCard> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "card";
  std::vector<DTOEventPrdSpecialCard> AllAsPrd(int eventId);
};

class EventPvrSpecialCostumeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrSpecialCostumeMasterAccessor, DTOEventPvrSpecialCostumeContainer, DTOEventPvrSpecialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "costume";
};

class EventPvrTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrTipsMasterAccessor, DTOEventPvrTipsContainer, DTOEventPvrTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

class EventPvrWorkMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrWorkMasterAccessor, DTOEventPvrWorkContainer, DTOEventPvrWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventPvrWorkOddsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPvrWorkOddsMasterAccessor, DTOEventPvrWorkOddsContainer, DTOEventPvrWorkOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "work";
  static constexpr std::string_view FILE_NAME = "odds";
};

class EventPvrWorkPartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrWorkPartMasterAccessor, DTOEventPvrWorkPartContainer, DTOEventPvrWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventPvrWorkSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrWorkSkillPassiveMasterAccessor, DTOEventPvrWorkSkillPassiveContainer, DTOEventPvrWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventPvrWorkStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPvrWorkStageMasterAccessor, DTOEventPvrWorkStageContainer, DTOEventPvrWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

}  // namespace DTO::Accessor
