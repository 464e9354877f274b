// The registry members of the shop tables.
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::ShopCostumeMasterAccessor& MasterDataAccessorTables::shopCostume() {
  // Hands out the shop table accessors by passing each accessor type to MasterDataRegistry::Member
  // and returning the reference it gives.
  return MasterDataRegistry::Member<::DTO::Accessor::ShopCostumeMasterAccessor>();
}

::DTO::Accessor::ShopExchangeDetailMasterAccessor& MasterDataAccessorTables::shopExchangeDetail() {
  // The detail rows have their own accessor, a sequence with a path and no file name.
  // shopExchange() returns the single named table, so a caller that needs both has to ask for
  // both.
  return MasterDataRegistry::Member<::DTO::Accessor::ShopExchangeDetailMasterAccessor>();
}

::DTO::Accessor::ShopExchangeMasterAccessor& MasterDataAccessorTables::shopExchange() {
  return MasterDataRegistry::Member<::DTO::Accessor::ShopExchangeMasterAccessor>();
}

::DTO::Accessor::ShopInventoryMasterAccessor& MasterDataAccessorTables::shopInventory() {
  return MasterDataRegistry::Member<::DTO::Accessor::ShopInventoryMasterAccessor>();
}

::DTO::Accessor::ShopItemMasterAccessor& MasterDataAccessorTables::shopItem() {
  return MasterDataRegistry::Member<::DTO::Accessor::ShopItemMasterAccessor>();
}

::DTO::Accessor::ShopPointMasterAccessor& MasterDataAccessorTables::shopPoint() {
  return MasterDataRegistry::Member<::DTO::Accessor::ShopPointMasterAccessor>();
}

}  // namespace Velmo::Game
