// Records of the shop tables: item shop rows, card box extensions, costumes,
// point recovery and the medal exchanges.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

// The row carries only a `rewardId`, not the kind, master id and quantity that
// DTOShopExchangeDetail holds directly.
struct DTOShopCostume {
  int id = 0;
  int sort = 0;
  std::string name;
  std::string description;
  // An empty cell also reads as 0, so a missing limit and a written 0 look the same to a reader.
  int upperLimit = 0;
  int price = 0;
  int rewardId = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOShopCostume, (), (id, sort, name, description, upperLimit, price, rewardId, startAt, endAt))
class DTOShopCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOShopCostume> {};

// Has no cost or limit of its own; those columns are in DTOShopExchangeDetail.
struct DTOShopExchange {
  int id = 0;
  int sort = 0;
  int itemId = 0;
  std::string name;
  std::string startAt;
  std::string endAt;
  int bannerId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOShopExchange, (), (id, sort, itemId, name, startAt, endAt, bannerId))
class DTOShopExchangeContainer : public Velmo::DTO::MasterDataContainer<int, DTOShopExchange> {};

// Holds `rewardTypeId`, `masterId` and `quantity` under the same names as DTOReward, so a row
// describes what it gives without a reward id. No column is named for the exchange it belongs to.
struct DTOShopExchangeDetail {
  int id = 0;
  int cost = 0;
  int upperLimit = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(DTOShopExchangeDetail, (), (id, cost, upperLimit, rewardTypeId, masterId, quantity))
class DTOShopExchangeDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOShopExchangeDetail> {};

// Has a `masterId` and `quantity` but no `rewardTypeId`, so the row itself does not tell the kind.
struct DTOShopInventory {
  int id = 0;
  int sort = 0;
  int masterId = 0;
  std::string name;
  std::string description;
  int price = 0;
  int quantity = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOShopInventory, (), (id, sort, masterId, name, description, price, quantity, startAt, endAt))
class DTOShopInventoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOShopInventory> {};

// Its strings, dates included, are Text rather than the std::string of the other shop records.
struct DTOShopItem {
  int id = 0;
  int sort = 0;
  Velmo::DTO::Text name;
  Velmo::DTO::Text description;
  int price = 0;
  int rewardId = 0;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
};
BOOST_DESCRIBE_STRUCT(DTOShopItem, (), (id, sort, name, description, price, rewardId, startAt, endAt))
class DTOShopItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOShopItem> {};

// Has neither `sort` nor start and end dates, so code ordering or filtering shop rows by those
// cannot take this record.
struct DTOShopPoint {
  int id = 0;
  int pointId = 0;
  int price = 0;
  int effect = 0;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOShopPoint, (), (id, pointId, price, effect, description))
class DTOShopPointContainer : public Velmo::DTO::MasterDataContainer<int, DTOShopPoint> {};

}  // namespace DTO
