// The registry members of the item tables.
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/master_data_accessor_tables.h"
#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

::DTO::Accessor::CostumeMasterAccessor& MasterDataAccessorTables::costume() {
  // Looks up the accessor by its type alone; the other members in this file follow the same route.
  // Each definition has to repeat the return type declared in MasterDataAccessorTables, because
  // C++ cannot overload on the return type.
  return MasterDataRegistry::Member<::DTO::Accessor::CostumeMasterAccessor>();
}

::DTO::Accessor::CurrencyMasterAccessor& MasterDataAccessorTables::currency() {
  return MasterDataRegistry::Member<::DTO::Accessor::CurrencyMasterAccessor>();
}

::DTO::Accessor::EmblemMasterAccessor& MasterDataAccessorTables::emblem() {
  return MasterDataRegistry::Member<::DTO::Accessor::EmblemMasterAccessor>();
}

::DTO::Accessor::InventoryMasterAccessor& MasterDataAccessorTables::inventory() {
  return MasterDataRegistry::Member<::DTO::Accessor::InventoryMasterAccessor>();
}

::DTO::Accessor::ItemMasterAccessor& MasterDataAccessorTables::item() {
  // ItemMasterAccessor and InventoryMasterAccessor are distinct types with distinct records, so
  // callers must choose the table by member name.
  return MasterDataRegistry::Member<::DTO::Accessor::ItemMasterAccessor>();
}

::DTO::Accessor::PointMasterAccessor& MasterDataAccessorTables::point() {
  return MasterDataRegistry::Member<::DTO::Accessor::PointMasterAccessor>();
}

::DTO::Accessor::RealMasterAccessor& MasterDataAccessorTables::real() {
  // These definitions follow the class-name order of the declarations, but a call does not depend
  // on the order.
  return MasterDataRegistry::Member<::DTO::Accessor::RealMasterAccessor>();
}

::DTO::Accessor::TicketMasterAccessor& MasterDataAccessorTables::ticket() {
  return MasterDataRegistry::Member<::DTO::Accessor::TicketMasterAccessor>();
}

}  // namespace Velmo::Game
