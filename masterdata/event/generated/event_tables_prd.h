// Written by tools/event_tables_gen.py from its table description; do not edit.
// The tables of the Prd event kind: for each its record (one CSV row,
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

struct DTOEventPvrMemoryStory;
struct DTOEventPvrPointReward;
struct DTOEventPvrRankingReward;
struct DTOEventPvrSpecialCostume;

struct DTOEventPrdChallengeCommon {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdChallengeCommon, (), (id, challengeContentType, condition))
class DTOEventPrdChallengeCommonContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdChallengeCommon> {};

struct DTOEventPrdChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOEventPrdChallengeCommonDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdChallengeCommonDetail> {};

struct DTOEventPrdChallengeContent {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text description;
  Velmo::DTO::Text transition;
  Velmo::DTO::Text categoryText;
  Velmo::DTO::Text categoryColor;
  int showNameByCondition = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdChallengeContent, (), (id, type, description, transition, categoryText, categoryColor, showNameByCondition))
class DTOEventPrdChallengeContentContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdChallengeContent> {};

struct DTOEventPrdChallengeDaily {
  int id = 0;
  Velmo::DTO::Text challengeContentType;
  Velmo::DTO::Text condition;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdChallengeDaily, (), (id, challengeContentType, condition))
class DTOEventPrdChallengeDailyContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdChallengeDaily> {};

struct DTOEventPrdChallengeDailyDetail {
  int id = 0;
  int challengeDailyId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdChallengeDailyDetail, (), (id, challengeDailyId, value, step, rewardGroupId))
class DTOEventPrdChallengeDailyDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdChallengeDailyDetail> {};

struct DTOEventPrdChara {
  int id = 0;
  int charaId = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text image;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdChara, (), (id, charaId, name, image))
class DTOEventPrdCharaContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdChara> {};

struct DTOEventPrdCharaGift {
  int id = 0;
  int point = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int reasonId = 0;
  int quantity = 0;
  int isPickup = 0;
  int isRepeatable = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdCharaGift, (), (id, point, rewardTypeId, masterId, reasonId, quantity, isPickup, isRepeatable))
class DTOEventPrdCharaGiftContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdCharaGift> {};

struct DTOEventPrdEncore {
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
BOOST_DESCRIBE_STRUCT(DTOEventPrdEncore, (), (id, type, hasMovie, movieName, encountPassId, name, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime, encoreType, rate, encoreCharaImage, charaId, startAt, endAt))
class DTOEventPrdEncoreContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdEncore> {};

struct DTOEventPrdEncorePart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdEncorePart, (), (id, name))
class DTOEventPrdEncorePartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdEncorePart> {};

struct DTOEventPrdEncoreReward {
  int id = 0;
  int rewardGroupId = 0;
  int rate = 0;
  int limited = 0;
  int isPickup = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdEncoreReward, (), (id, rewardGroupId, rate, limited, isPickup))
class DTOEventPrdEncoreRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdEncoreReward> {};

struct DTOEventPrdEncoreSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdEncoreSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventPrdEncoreSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdEncoreSkillPassive> {};

struct DTOEventPrdEncoreStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventPrdEncoreStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventPrdEncoreStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdEncoreStage> {};

struct DTOEventPrdItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTOEventPrdItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdItem> {};

struct DTOEventPrdLoginBonus {
  int id = 0;
  int day = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdLoginBonus, (), (id, day, rewardGroupId))
class DTOEventPrdLoginBonusContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdLoginBonus> {};

struct DTOEventPrdLotteryDetail {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text animationId;
  Velmo::DTO::Text awardTypeMessageId;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdLotteryDetail, (), (id, startRank, endRank, messageId, animationId, awardTypeMessageId))
class DTOEventPrdLotteryDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdLotteryDetail> {};

struct DTOEventPrdLotteryMailMessage {
  int id = 0;
  int lotteryId = 0;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdLotteryMailMessage, (), (id, lotteryId, message, messageKo))
class DTOEventPrdLotteryMailMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdLotteryMailMessage> {};

struct DTOEventPrdMemoryStory {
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
BOOST_DESCRIBE_STRUCT(DTOEventPrdMemoryStory, (), (id, storyId, conditionStoryId1, conditionStoryId2, conditionStoryId3, conditionStoryId4, conditionStoryId5, conditionStoryId6, conditionValue, storypassItemId, cost, typeId, charaId, title, chapterId, episode, startAt))
class DTOEventPrdMemoryStoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdMemoryStory> {};

struct DTOEventPrdMemoryType {
  int id = 0;
  Velmo::DTO::Text type;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdMemoryType, (), (id, type))
class DTOEventPrdMemoryTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdMemoryType> {};

struct DTOEventPrdMessage {
  int id = 0;
  Velmo::DTO::Text messageId;
  Velmo::DTO::Text message;
  Velmo::DTO::Text messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdMessage, (), (id, messageId, message, messageKo))
class DTOEventPrdMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdMessage> {};

struct DTOEventPrdRankingReward {
  int id = 0;
  int startRank = 0;
  int endRank = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdRankingReward, (), (id, startRank, endRank, rewardGroupId))
class DTOEventPrdRankingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdRankingReward> {};

struct DTOEventPrdRehearsal {
  int id = 0;
  int stageId = 0;
  Velmo::DTO::Text bg;
  int cost = 0;
  int rewardRoulettePoint = 0;
  int maxRoulettePoint = 0;
  int experienceUser = 0;
  int experienceCard = 0;
  int experienceChara = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
  int rewardEventPoint = 0;
  int ticketLotCount = 0;
  int ticketOddsId = 0;
  int rouletteOddsId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdRehearsal, (), (id, stageId, bg, cost, rewardRoulettePoint, maxRoulettePoint, experienceUser, experienceCard, experienceChara, rewardTypeId, masterId, quantity, rewardEventPoint, ticketLotCount, ticketOddsId, rouletteOddsId))
class DTOEventPrdRehearsalContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdRehearsal> {};

struct DTOEventPrdRehearsalTicketOdds {
  int id = 0;
  int rewardType = 0;
  int itemId = 0;
  int quantity = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdRehearsalTicketOdds, (), (id, rewardType, itemId, quantity, rate))
class DTOEventPrdRehearsalTicketOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdRehearsalTicketOdds> {};

struct DTOEventPrdRoulette {
  int id = 0;
  int type = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdRoulette, (), (id, type, rate))
class DTOEventPrdRouletteContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdRoulette> {};

struct DTOEventPrdRouletteOdds {
  int id = 0;
  int rewardType = 0;
  int itemId = 0;
  int order = 0;
  int type = 0;
  int quantity = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdRouletteOdds, (), (id, rewardType, itemId, order, type, quantity, rate))
class DTOEventPrdRouletteOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdRouletteOdds> {};

struct DTOEventPrdShopItem {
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
BOOST_DESCRIBE_STRUCT(DTOEventPrdShopItem, (), (id, sort, name, description, price, rewardGroupId, upperLimit, imageName, startAt, endAt))
class DTOEventPrdShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdShopItem> {};

struct DTOEventPrdSpecialCard {
  int id = 0;
  int cardId = 0;
  int value0 = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int cardSeriesId = 0;
  int gachaId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdSpecialCard, (), (id, cardId, value0, value1, value2, value3, value4, cardSeriesId, gachaId))
class DTOEventPrdSpecialCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdSpecialCard> {};

struct DTOEventPrdSpecialCostume {
  int id = 0;
  int masterId = 0;
  int value = 0;
  Velmo::DTO::Text title;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdSpecialCostume, (), (id, masterId, value, title))
class DTOEventPrdSpecialCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdSpecialCostume> {};

struct DTOEventPrdTips {
  int id = 0;
  Velmo::DTO::Text pageKey;
  Velmo::DTO::Text image;
  Velmo::DTO::Text description;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdTips, (), (id, pageKey, image, description))
class DTOEventPrdTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdTips> {};

struct DTOEventPrdWork {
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
BOOST_DESCRIBE_STRUCT(DTOEventPrdWork, (), (id, type, hasMovie, movieName, encountPassId, name, encountPassMessage, image, successExpression, failureExpression, attribute, icon, bg, expireTime, appearanceTime))
class DTOEventPrdWorkContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdWork> {};

struct DTOEventPrdWorkOdds {
  int id = 0;
  int workId = 0;
  int encoreId = 0;
  int rate = 0;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdWorkOdds, (), (id, workId, encoreId, rate))
class DTOEventPrdWorkOddsContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdWorkOdds> {};

struct DTOEventPrdWorkPart {
  int id = 0;
  Velmo::DTO::Text name;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdWorkPart, (), (id, name))
class DTOEventPrdWorkPartContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdWorkPart> {};

struct DTOEventPrdWorkSkillPassive {
  int id = 0;
  int partId = 0;
  int charaId1 = 0;
  int charaId2 = 0;
  int charaId3 = 0;
  int charaId4 = 0;
  float value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOEventPrdWorkSkillPassive, (), (id, partId, charaId1, charaId2, charaId3, charaId4, value))
class DTOEventPrdWorkSkillPassiveContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdWorkSkillPassive> {};

struct DTOEventPrdWorkStage {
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
BOOST_DESCRIBE_STRUCT(DTOEventPrdWorkStage, (), (id, level, score, userExperience, rewardTypeId, masterId, quantity, cardExperience, charaExperience, rewardGroupId, rewardEventPoint, noPairBonus, flushBonus, straightBonus, straightFlushBonus))
class DTOEventPrdWorkStageContainer : public Velmo::DTO::MasterDataContainer<int, DTOEventPrdWorkStage> {};

}  // namespace DTO

namespace DTO::Accessor {

class EventPrdChallengeCommonMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdChallengeCommonMasterAccessor, DTOEventPrdChallengeCommonContainer, DTOEventPrdChallengeCommon> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "common";
  std::vector<DTOChallengeCommon> AllAsChallengeCommon(int eventId);
};

class EventPrdChallengeCommonDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdChallengeCommonDetailMasterAccessor, DTOEventPrdChallengeCommonDetailContainer, DTOEventPrdChallengeCommonDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/common";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeCommonDetail> AllAsChallengeCommonDetail(int eventId);
};

class EventPrdChallengeContentMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdChallengeContentMasterAccessor, DTOEventPrdChallengeContentContainer, DTOEventPrdChallengeContent> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "content";
  std::vector<DTOChallengeContent> AllAsMain(int eventId);
};

class EventPrdChallengeDailyMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdChallengeDailyMasterAccessor, DTOEventPrdChallengeDailyContainer, DTOEventPrdChallengeDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge";
  static constexpr std::string_view FILE_NAME = "daily";
  std::vector<DTOChallengeDaily> AllAsChallengeDaily(int eventId);
};

class EventPrdChallengeDailyDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdChallengeDailyDetailMasterAccessor, DTOEventPrdChallengeDailyDetailContainer, DTOEventPrdChallengeDailyDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "challenge/daily";
  static constexpr std::string_view FILE_NAME = "detail";
  std::vector<DTOChallengeDailyDetail> AllAsChallengeDailyDetail(int eventId);
};

class EventPrdCharaMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdCharaMasterAccessor, DTOEventPrdCharaContainer, DTOEventPrdChara> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "chara";
};

class EventPrdCharaGiftMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdCharaGiftMasterAccessor, DTOEventPrdCharaGiftContainer, DTOEventPrdCharaGift> {
 public:
  static constexpr std::string_view FILE_PATH = "chara/gift";
  std::vector<DTOEventPvrPointReward> AllAsPvr(int eventId, int charaId);
};

class EventPrdEncoreMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdEncoreMasterAccessor, DTOEventPrdEncoreContainer, DTOEventPrdEncore> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "encore";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventPrdEncorePartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdEncorePartMasterAccessor, DTOEventPrdEncorePartContainer, DTOEventPrdEncorePart> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventPrdEncoreRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdEncoreRewardMasterAccessor, DTOEventPrdEncoreRewardContainer, DTOEventPrdEncoreReward> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/reward";
};

class EventPrdEncoreSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdEncoreSkillPassiveMasterAccessor, DTOEventPrdEncoreSkillPassiveContainer, DTOEventPrdEncoreSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventPrdEncoreStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdEncoreStageMasterAccessor, DTOEventPrdEncoreStageContainer, DTOEventPrdEncoreStage> {
 public:
  static constexpr std::string_view FILE_PATH = "encore/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

class EventPrdItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdItemMasterAccessor, DTOEventPrdItemContainer, DTOEventPrdItem> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOItem> AllAsItem(int eventId);
};

class EventPrdLoginBonusMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdLoginBonusMasterAccessor, DTOEventPrdLoginBonusContainer, DTOEventPrdLoginBonus> {
 public:
  static constexpr std::string_view FILE_PATH = "login";
  static constexpr std::string_view FILE_NAME = "bonus";
};

class EventPrdLotteryDetailMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdLotteryDetailMasterAccessor, DTOEventPrdLotteryDetailContainer, DTOEventPrdLotteryDetail> {
 public:
  static constexpr std::string_view FILE_PATH = "lottery";
  static constexpr std::string_view FILE_NAME = "detail";
};

class EventPrdLotteryMailMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdLotteryMailMessageMasterAccessor, DTOEventPrdLotteryMailMessageContainer, DTOEventPrdLotteryMailMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "lottery/mail";
  static constexpr std::string_view FILE_NAME = "message";
};

class EventPrdMemoryStoryMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdMemoryStoryMasterAccessor, DTOEventPrdMemoryStoryContainer, DTOEventPrdMemoryStory> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "story";
  std::vector<DTOEventPvrMemoryStory> AllAsPvr(int eventId);
};

class EventPrdMemoryTypeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdMemoryTypeMasterAccessor, DTOEventPrdMemoryTypeContainer, DTOEventPrdMemoryType> {
 public:
  static constexpr std::string_view FILE_PATH = "memory";
  static constexpr std::string_view FILE_NAME = "type";
};

class EventPrdMessageMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdMessageMasterAccessor, DTOEventPrdMessageContainer, DTOEventPrdMessage> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "message";
  // The message of that name in the UI language; the name itself when the
  // table has no row of that name.
  std::string GetMessage(int eventId, std::string_view messageId);
};

class EventPrdRankingRewardMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdRankingRewardMasterAccessor, DTOEventPrdRankingRewardContainer, DTOEventPrdRankingReward> {
 public:
  static constexpr std::string_view FILE_PATH = "ranking/reward";
  std::vector<DTOEventPvrRankingReward> AllAsPvr(int eventId, int charaId);
};

class EventPrdRehearsalMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdRehearsalMasterAccessor, DTOEventPrdRehearsalContainer, DTOEventPrdRehearsal> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "rehearsal";
};

class EventPrdRehearsalTicketOddsMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdRehearsalTicketOddsMasterAccessor, DTOEventPrdRehearsalTicketOddsContainer, DTOEventPrdRehearsalTicketOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "rehearsal/ticket/odds";
};

class EventPrdRouletteMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdRouletteMasterAccessor, DTOEventPrdRouletteContainer, DTOEventPrdRoulette> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "roulette";
};

class EventPrdRouletteOddsMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdRouletteOddsMasterAccessor, DTOEventPrdRouletteOddsContainer, DTOEventPrdRouletteOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "roulette/odds";
};

class EventPrdShopItemMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdShopItemMasterAccessor, DTOEventPrdShopItemContainer, DTOEventPrdShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
  std::vector<DTOShopItem> AllAsItem(int eventId);
  static DTOShopItem AsItem(const DTOEventPrdShopItem& row);
};

class EventPrdSpecialCardMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdSpecialCardMasterAccessor, DTOEventPrdSpecialCardContainer, DTOEventPrdSpecialCard> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "card";
};

class EventPrdSpecialCostumeMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdSpecialCostumeMasterAccessor, DTOEventPrdSpecialCostumeContainer, DTOEventPrdSpecialCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "special";
  static constexpr std::string_view FILE_NAME = "costume";
  std::vector<DTOEventPvrSpecialCostume> AllAsPvr(int eventId);
};

class EventPrdTipsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdTipsMasterAccessor, DTOEventPrdTipsContainer, DTOEventPrdTips> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "tips";
  std::vector<DTOTips> AllAsTips(int eventId);
};

class EventPrdWorkMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdWorkMasterAccessor, DTOEventPrdWorkContainer, DTOEventPrdWork> {
 public:
  static constexpr std::string_view FILE_PATH = "";
  static constexpr std::string_view FILE_NAME = "work";
  std::vector<DTOWork> AllAsMain(int eventId);
};

class EventPrdWorkOddsMasterAccessor
    : public Velmo::MasterData::EventMasterAccessor<EventPrdWorkOddsMasterAccessor, DTOEventPrdWorkOddsContainer, DTOEventPrdWorkOdds> {
 public:
  static constexpr std::string_view FILE_PATH = "work";
  static constexpr std::string_view FILE_NAME = "odds";
};

class EventPrdWorkPartMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdWorkPartMasterAccessor, DTOEventPrdWorkPartContainer, DTOEventPrdWorkPart> {
 public:
  static constexpr std::string_view FILE_PATH = "work/part";
  std::vector<DTOWorkPart> AllAsMain(int eventId, int stageId);
};

class EventPrdWorkSkillPassiveMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdWorkSkillPassiveMasterAccessor, DTOEventPrdWorkSkillPassiveContainer, DTOEventPrdWorkSkillPassive> {
 public:
  static constexpr std::string_view FILE_PATH = "work/skill/passive";
  std::vector<DTOWorkSkillPassive> AllAsMain(int eventId, int stageId);
};

class EventPrdWorkStageMasterAccessor
    : public Velmo::MasterData::EventSequenceMasterAccessor<EventPrdWorkStageMasterAccessor, DTOEventPrdWorkStageContainer, DTOEventPrdWorkStage> {
 public:
  static constexpr std::string_view FILE_PATH = "work/stage";
  std::vector<DTOWorkStage> AllAsMain(int eventId, int workId);
};

}  // namespace DTO::Accessor
