// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Bds event kind: for each its record (one CSV row,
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
struct DTOEventPrdSpecialCard;
struct DTOEventPvrPointReward;
struct DTOEventPvrRankingReward;
struct DTOEventPvrSpecialCostume;

struct DTOEventBdsChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventBdsChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsChallengeCommon> {};

struct DTOEventBdsChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventBdsChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsChallengeCommonDetail> {};

struct DTOEventBdsChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventBdsChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsChallengeContent> {};

struct DTOEventBdsChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsChallengeDaily, (), (id, challengeContentType, condition))
class DTOEventBdsChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsChallengeDaily> {};

struct DTOEventBdsChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOEventBdsChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsChallengeDailyDetail> {};

struct DTOEventBdsEncore {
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
BOOST_DESCRIBE_STRUCT(DTOEventBdsEncore, (), (id, type, hasMovie, movieName, encountPassId, name, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime, encoreType, rate, encoreCharaImage, charaId, startAt, endAt))
class DTOEventBdsEncoreContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsEncore> {};

struct DTOEventBdsEncorePart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsEncorePart, (), (id, name))
class DTOEventBdsEncorePartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsEncorePart> {};

struct DTOEventBdsEncoreReward {
  int id = 0;
  int rewardGroupId = 0;
  int rate = 0;
  int limited = 0;
  int isPickup = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsEncoreReward, (), (id, rewardGroupId, rate, limited, isPickup))
class DTOEventBdsEncoreRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsEncoreReward> {};

struct DTOEventBdsEncoreSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsEncoreSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventBdsEncoreSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsEncoreSkillPassive> {};

struct DTOEventBdsEncoreStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventBdsEncoreStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventBdsEncoreStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsEncoreStage> {};

struct DTOEventBdsItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTOEventBdsItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsItem> {};

struct DTOEventBdsLoginBonus {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsLoginBonus, (), (id, day, rewardGroupId))
class DTOEventBdsLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsLoginBonus> {};

struct DTOEventBdsMemoryStory {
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
BOOST_DESCRIBE_STRUCT(DTOEventBdsMemoryStory, (), (id, storyId, conditionStoryId1, conditionStoryId2, conditionStoryId3, conditionStoryId4, conditionStoryId5, conditionStoryId6, conditionValue, storypassItemId, cost, typeId, charaId, title, chapterId, episode, startAt))
class DTOEventBdsMemoryStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsMemoryStory> {};

struct DTOEventBdsMemoryType {
  int id = 0;
  Velmo::DTO::Text type;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsMemoryType, (), (id, type))
class DTOEventBdsMemoryTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsMemoryType> {};

struct DTOEventBdsMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsMessage, (), (id, messageId, message, messageKo))
class DTOEventBdsMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsMessage> {};

struct DTOEventBdsPointReward {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
  int isRepeatable = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsPointReward, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup, isRepeatable))
class DTOEventBdsPointRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsPointReward> {};

struct DTOEventBdsRankingReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsRankingReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventBdsRankingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsRankingReward> {};

struct DTOEventBdsShopItem {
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
BOOST_DESCRIBE_STRUCT(DTOEventBdsShopItem, (), (id, sort, name, description, price, rewardGroupId, upperLimit, imageName, startAt, endAt))
class DTOEventBdsShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsShopItem> {};

struct DTOEventBdsSpecialCard {
  int id = 0;
  int cardId = 0;
  int value0 = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int gachaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsSpecialCard, (), (id, cardId, value0, value1, value2, value3, value4, gachaId))
class DTOEventBdsSpecialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsSpecialCard> {};

struct DTOEventBdsSpecialCostume {
  int id = 0;
  int masterId = 0;
  int value = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsSpecialCostume, (), (id, masterId, value, title))
class DTOEventBdsSpecialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsSpecialCostume> {};

struct DTOEventBdsTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsTips, (), (id, pageKey, image, description))
class DTOEventBdsTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsTips> {};

struct DTOEventBdsWork {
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
BOOST_DESCRIBE_STRUCT(DTOEventBdsWork, (), (id, type, hasMovie, movieName, encountPassId, name, encountPassMessage, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventBdsWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsWork> {};

struct DTOEventBdsWorkOdds {
  int id = 0;
  int workId = 0;
  int encoreId = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsWorkOdds, (), (id, workId, encoreId, rate))
class DTOEventBdsWorkOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsWorkOdds> {};

struct DTOEventBdsWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsWorkPart, (), (id, name))
class DTOEventBdsWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsWorkPart> {};

struct DTOEventBdsWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventBdsWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventBdsWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsWorkSkillPassive> {};

struct DTOEventBdsWorkStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventBdsWorkStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventBdsWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventBdsWorkStage> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventBdsChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsChallengeCommonMasterAccessor, DTOEventBdsChallengeCommonContainer, DTOEventBdsChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventBdsChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsChallengeCommonDetailMasterAccessor, DTOEventBdsChallengeCommonDetailContainer, DTOEventBdsChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventBdsChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsChallengeContentMasterAccessor, DTOEventBdsChallengeContentContainer, DTOEventBdsChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventBdsChallengeDailyMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsChallengeDailyMasterAccessor, DTOEventBdsChallengeDailyContainer, DTOEventBdsChallengeDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
  std::vector<DTOChallengeDaily> AllAsChallengeDaily(int eventId);
};

class EventBdsChallengeDailyDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsChallengeDailyDetailMasterAccessor, DTOEventBdsChallengeDailyDetailContainer, DTOEventBdsChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeDailyDetail> AllAsChallengeDailyDetail(int eventId);
};

class EventBdsEncoreMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsEncoreMasterAccessor, DTOEventBdsEncoreContainer, DTOEventBdsEncore> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventBdsEncorePartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventBdsEncorePartMasterAccessor, DTOEventBdsEncorePartContainer, DTOEventBdsEncorePart> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventBdsEncoreRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventBdsEncoreRewardMasterAccessor, DTOEventBdsEncoreRewardContainer, DTOEventBdsEncoreReward> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/reward";
  std::vector<DTOEventCcpEncoreReward> AllToCcp(int eventId, int encoreId);
};

class EventBdsEncoreSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventBdsEncoreSkillPassiveMasterAccessor, DTOEventBdsEncoreSkillPassiveContainer, DTOEventBdsEncoreSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventBdsEncoreStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventBdsEncoreStageMasterAccessor, DTOEventBdsEncoreStageContainer, DTOEventBdsEncoreStage> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

class EventBdsItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsItemMasterAccessor, DTOEventBdsItemContainer, DTOEventBdsItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOItem> AllAsItem(int eventId);
};

class EventBdsLoginBonusMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsLoginBonusMasterAccessor, DTOEventBdsLoginBonusContainer, DTOEventBdsLoginBonus> {
 public:
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class EventBdsMemoryStoryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsMemoryStoryMasterAccessor, DTOEventBdsMemoryStoryContainer, DTOEventBdsMemoryStory> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "story";
};

class EventBdsMemoryTypeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsMemoryTypeMasterAccessor, DTOEventBdsMemoryTypeContainer, DTOEventBdsMemoryType> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "type";
};

class EventBdsMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsMessageMasterAccessor, DTOEventBdsMessageContainer, DTOEventBdsMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventBdsPointRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsPointRewardMasterAccessor, DTOEventBdsPointRewardContainer, DTOEventBdsPointReward> {
 public:
  static constexpr std::string_view FILE_PATH = "point";
  static constexpr std::string_view FILE_NAME = "reward";
  std::vector<DTOEventPvrPointReward> AllAsPvr(int eventId);
};

class EventBdsRankingRewardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsRankingRewardMasterAccessor, DTOEventBdsRankingRewardContainer, DTOEventBdsRankingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking";
  static constexpr std::string_view FILE_NAME = "reward";
  std::vector<DTOEventPvrRankingReward> AllAsPvr(int eventId);
};

class EventBdsShopItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsShopItemMasterAccessor, DTOEventBdsShopItemContainer, DTOEventBdsShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOShopItem> AllAsItem(int eventId);
  static DTOShopItem AsItem(const DTOEventBdsShopItem& row);
};

class EventBdsSpecialCardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsSpecialCardMasterAccessor, DTOEventBdsSpecialCardContainer, DTOEventBdsSpecialCard> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "card";
  std::vector<DTOEventPrdSpecialCard> AllAsPrd(int eventId);
};

class EventBdsSpecialCostumeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsSpecialCostumeMasterAccessor, DTOEventBdsSpecialCostumeContainer, DTOEventBdsSpecialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "costume";
  std::vector<DTOEventPvrSpecialCostume> AllAsPvr(int eventId);
};

class EventBdsTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsTipsMasterAccessor, DTOEventBdsTipsContainer, DTOEventBdsTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

class EventBdsWorkMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsWorkMasterAccessor, DTOEventBdsWorkContainer, DTOEventBdsWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventBdsWorkOddsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventBdsWorkOddsMasterAccessor, DTOEventBdsWorkOddsContainer, DTOEventBdsWorkOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "work";
  static constexpr std::string_view FILE_NAME = "odds";
};

class EventBdsWorkPartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventBdsWorkPartMasterAccessor, DTOEventBdsWorkPartContainer, DTOEventBdsWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventBdsWorkSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventBdsWorkSkillPassiveMasterAccessor, DTOEventBdsWorkSkillPassiveContainer, DTOEventBdsWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventBdsWorkStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventBdsWorkStageMasterAccessor, DTOEventBdsWorkStageContainer, DTOEventBdsWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

}  // namespace DTO::Accessor
