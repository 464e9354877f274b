#include "masterdata/master_data_accessor.h"

#include "masterdata/dto_cache.h"

namespace Velmo::Game {

void MasterDataAccessor::Clear() {
  MasterDataRegistry::ResetMembers();
  DTOCache::instance().Clear();
}

}  // namespace Velmo::Game
