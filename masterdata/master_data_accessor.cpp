/*
 * Resets master-data state across the registry, the table cache and the manager.
 */
#include "masterdata/master_data_accessor.h"

#include "masterdata/dto_cache.h"
#include "masterdata/master_data_manager.h"

namespace Velmo::Game {

void MasterDataAccessor::Clear() {
  MasterDataRegistry::ResetMembers();
  // Accessors hold containers of their own, so emptying the cache alone would leave old tables in
  // use.
  DTOCache::instance().Clear();
  MasterDataManager::instance().ForgetTableErrors();
}

}  // namespace Velmo::Game
