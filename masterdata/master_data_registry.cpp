#include "masterdata/master_data_registry.h"

namespace Velmo::Game {

std::vector<MasterDataRegistry::SlotBase*>& MasterDataRegistry::Slots() {
  static std::vector<SlotBase*> slots;
  return slots;
}

void MasterDataRegistry::ResetMembers() {
  // A fresh accessor may touch the registry while it is built; walk a copy.
  std::vector<SlotBase*> slots = Slots();
  for (SlotBase* slot : slots) slot->Reset();
}

}  // namespace Velmo::Game
