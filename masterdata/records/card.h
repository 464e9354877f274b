// Records of the card tables: master cards, levels, rarities, limit breaks,
// sale yields, skills, series and the potential (charm) boards.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

struct DTOCard {
  int id = 0;
  int rarity = 0;
  int seriesId = 0;
  int charaId = 0;
  int attribute = 0;
  int imageId = 0;
  int frameTypeId = 0;
  int skillId = 0;
  int hasSpecial = 0;
  int baseParam1 = 0;
  int baseParam2 = 0;
  int baseParam3 = 0;
  int maxParam1 = 0;
  int maxParam2 = 0;
  int maxParam3 = 0;
  int extraParam = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCard, (),
                      (id, rarity, seriesId, charaId, attribute, imageId, frameTypeId, skillId, hasSpecial, baseParam1,
                       baseParam2, baseParam3, maxParam1, maxParam2, maxParam3, extraParam))
class DTOCardContainer : public Velmo::DTO::MasterDataContainer<int, DTOCard> {};

struct DTOCardCharmBoard {
  int id = 0;
  int attribute = 0;
  int rarity = 0;
  int depth = 0;
  int pieceId1 = 0;
  int pieceId2 = 0;
  int pieceId3 = 0;
  int pieceId4 = 0;
  int pieceId5 = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardCharmBoard, (),
                      (id, attribute, rarity, depth, pieceId1, pieceId2, pieceId3, pieceId4, pieceId5))
class DTOCardCharmBoardContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardCharmBoard> {};

struct DTOCardCharmPiece {
  int id = 0;
  int attribute = 0;
  int currencyId = 0;
  int price = 0;
  float extendRate = 0.0f;
  int itemId1 = 0;
  int amount1 = 0;
  int itemId2 = 0;
  int amount2 = 0;
  int itemId3 = 0;
  int amount3 = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardCharmPiece, (),
                      (id, attribute, currencyId, price, extendRate, itemId1, amount1, itemId2, amount2, itemId3,
                       amount3))
class DTOCardCharmPieceContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardCharmPiece> {};

struct DTOCardCharmReward {
  int id = 0;
  int cardId = 0;
  int rewardType1 = 0;
  int masterId1 = 0;
  int rewardType2 = 0;
  int masterId2 = 0;
  int rewardType3 = 0;
  int masterId3 = 0;
  int rewardType4 = 0;
  int masterId4 = 0;
  int rewardType5 = 0;
  int masterId5 = 0;
  int rewardType6 = 0;
  int masterId6 = 0;
  int rewardType7 = 0;
  int masterId7 = 0;
  int rewardType8 = 0;
  int masterId8 = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardCharmReward, (),
                      (id, cardId, rewardType1, masterId1, rewardType2, masterId2, rewardType3, masterId3, rewardType4,
                       masterId4, rewardType5, masterId5, rewardType6, masterId6, rewardType7, masterId7, rewardType8,
                       masterId8))
class DTOCardCharmRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardCharmReward> {};

struct DTOCardExceed {
  int id = 0;
  int cost = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardExceed, (), (id, cost))
class DTOCardExceedContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardExceed> {};

struct DTOCardLevel {
  int id = 0;
  int totalExperience = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardLevel, (), (id, totalExperience))
class DTOCardLevelContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardLevel> {};

struct DTOCardRarity {
  int id = 0;
  int maxLevel = 0;
  int maxDepth = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardRarity, (), (id, maxLevel, maxDepth))
class DTOCardRarityContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardRarity> {};

// Loaded by the registry and read by nothing: only the key column is
// declared, and the file's other columns are skipped when it is read.
struct DTOCardReward {
  int id = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardReward, (), (id))
class DTOCardRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardReward> {};

struct DTOCardSell {
  int id = 0;
  int rarity = 0;
  int exceed = 0;
  int number = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCardSell, (), (id, rarity, exceed, number))
class DTOCardSellContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardSell> {};

struct DTOCardSeries {
  int id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(DTOCardSeries, (), (id, name))
class DTOCardSeriesContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardSeries> {};

// A card skill: up to three item slots, each with an item, a quantity and a
// chance; the third chance is a decimal, the first two are whole numbers.
struct DTOCardSkill {
  int id = 0;
  std::string name;
  std::string message;
  int itemId1 = 0;
  int quantity1 = 0;
  int rate1 = 0;
  int itemId2 = 0;
  int quantity2 = 0;
  int rate2 = 0;
  int itemId3 = 0;
  int quantity3 = 0;
  float rate3 = 0.0f;
};
BOOST_DESCRIBE_STRUCT(DTOCardSkill, (),
                      (id, name, message, itemId1, quantity1, rate1, itemId2, quantity2, rate2, itemId3, quantity3,
                       rate3))
class DTOCardSkillContainer : public Velmo::DTO::MasterDataContainer<int, DTOCardSkill> {};

}  // namespace DTO
