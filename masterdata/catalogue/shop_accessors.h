// The accessors of the shop tables: each names its file and reads it
// through the master-data manager on first use. Reached through the registry
// `MasterDataAccessor`, never built by callers.
#pragma once

#include <string_view>

#include "masterdata/master_accessor.h"
#include "masterdata/records/shop.h"

namespace DTO::Accessor {

using Velmo::MasterData::MasterAccessor;
using Velmo::MasterData::SequenceMasterAccessor;

// Ties each shop table to its container type, its record type and its file location. The tables on
// MasterAccessor share the path "shop" and are told apart by file name alone, so no two of them
// may use the same name. The exchange details are the one exception: they derive from
// SequenceMasterAccessor and give only a path.
class ShopCostumeMasterAccessor
    : public MasterAccessor<ShopCostumeMasterAccessor, DTOShopCostumeContainer, DTOShopCostume> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "costume";
};

class ShopExchangeDetailMasterAccessor
    : public SequenceMasterAccessor<ShopExchangeDetailMasterAccessor, DTOShopExchangeDetailContainer,
                                    DTOShopExchangeDetail> {
 public:
  // Continues from the exchange table's path "shop" and name "exchange" with one more level,
  // "detail". If that table is renamed, this literal does not follow by itself.
  static constexpr std::string_view FILE_PATH = "shop/exchange/detail";
};

class ShopExchangeMasterAccessor
    : public MasterAccessor<ShopExchangeMasterAccessor, DTOShopExchangeContainer, DTOShopExchange> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "exchange";
};

class ShopInventoryMasterAccessor
    : public MasterAccessor<ShopInventoryMasterAccessor, DTOShopInventoryContainer, DTOShopInventory> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "inventory";
};

class ShopItemMasterAccessor : public MasterAccessor<ShopItemMasterAccessor, DTOShopItemContainer, DTOShopItem> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "item";
};

class ShopPointMasterAccessor : public MasterAccessor<ShopPointMasterAccessor, DTOShopPointContainer, DTOShopPoint> {
 public:
  static constexpr std::string_view FILE_PATH = "shop";
  static constexpr std::string_view FILE_NAME = "point";
};

}  // namespace DTO::Accessor
