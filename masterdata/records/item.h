// Records of the item-like tables: items, points, currencies, tickets,
// emblems, costumes and the card box inventory.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

struct DTOCostume {
  int id = 0;
  int sort = 0;
  std::string name;
  std::string bgId;
  std::string startAt;
};
BOOST_DESCRIBE_STRUCT(DTOCostume, (), (id, sort, name, bgId, startAt))
class DTOCostumeContainer : public Velmo::DTO::MasterDataContainer<int, DTOCostume> {};

struct DTOCurrency {
  int id = 0;
  std::string name;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOCurrency, (), (id, name, description))
class DTOCurrencyContainer : public Velmo::DTO::MasterDataContainer<int, DTOCurrency> {};

struct DTOEmblem {
  int id = 0;
  std::string name;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOEmblem, (), (id, name, description))
class DTOEmblemContainer : public Velmo::DTO::MasterDataContainer<int, DTOEmblem> {};

// The card box: the first row of type "card" caps its capacity.
struct DTOInventory {
  int id = 0;
  std::string type;
  std::string name;
  int upperLimit = 0;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOInventory, (), (id, type, name, upperLimit, description))
class DTOInventoryContainer : public Velmo::DTO::MasterDataContainer<int, DTOInventory> {};

struct DTOItem {
  int id = 0;
  Velmo::DTO::Text type;
  Velmo::DTO::Text name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  Velmo::DTO::Text description;
  Velmo::DTO::Text startAt;
  Velmo::DTO::Text endAt;
};
BOOST_DESCRIBE_STRUCT(DTOItem, (), (id, type, name, upperLimit, attribute, rarity, effect, description, startAt, endAt))
class DTOItemContainer : public Velmo::DTO::MasterDataContainer<int, DTOItem> {};

struct DTOPoint {
  int id = 0;
  std::string type;
  std::string name;
  int upperLimit = 0;
  int recoveryMinutes = 0;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOPoint, (), (id, type, name, upperLimit, recoveryMinutes, description))
class DTOPointContainer : public Velmo::DTO::MasterDataContainer<int, DTOPoint> {};

struct DTOReal {
  int id = 0;
  std::string type;
  std::string name;
  int upperLimit = 0;
  int attribute = 0;
  int rarity = 0;
  int effect = 0;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOReal, (), (id, type, name, upperLimit, attribute, rarity, effect, description))
class DTORealContainer : public Velmo::DTO::MasterDataContainer<int, DTOReal> {};

struct DTOTicket {
  int id = 0;
  std::string name;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOTicket, (), (id, name, description))
class DTOTicketContainer : public Velmo::DTO::MasterDataContainer<int, DTOTicket> {};

}  // namespace DTO
