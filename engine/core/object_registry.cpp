/*
 * Gives each live object a slot in a growing vector and builds its id from the slot's index and
 * current generation, reusing freed indices last in, first out.
 */
#include "engine/core/object_registry.h"

#include "engine/core/hierarchy_version.h"

namespace Velmo::Engine {

uint64_t HierarchyVersion::value_ = 0;

ObjectId ObjectRegistry::Add(Object* object) {
  auto& slots = Storage().slots;
  auto& free = Storage().free;
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = object;
  HierarchyVersion::Advance();
  return ObjectId{index, slots[index].generation};
}

void ObjectRegistry::Remove(ObjectId id) {
  auto& slots = Storage().slots;
  if (id.index >= slots.size()) return;
  Slot& slot = slots[id.index];
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  HierarchyVersion::Advance();
  // With slot 5 at generation 1, id {5, 1} stops matching once this makes it 2; a counter that
  // wraps skips 0, which names no object.
  if (++slot.generation == 0) slot.generation = 1;
  Storage().free.push_back(id.index);
}

size_t ObjectRegistry::LiveCount() {
  size_t n = 0;
  for (const Slot& s : Storage().slots) n += s.object != nullptr;
  return n;
}

}  // namespace Velmo::Engine
