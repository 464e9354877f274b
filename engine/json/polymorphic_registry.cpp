#include "engine/json/polymorphic_registry.h"

#include <unordered_map>

namespace Velmo::Engine::Json {

namespace {

std::unordered_map<std::type_index, DerivedRecordEntry>& Entries() {
  static std::unordered_map<std::type_index, DerivedRecordEntry> entries;
  return entries;
}

}  // namespace

void PolymorphicRegistry::Add(std::type_index type, const DerivedRecordEntry& entry) {
  // A registration in a header runs once per translation unit; every run
  // stores the same functions.
  Entries().insert_or_assign(type, entry);
}

const DerivedRecordEntry* PolymorphicRegistry::Find(std::type_index type) {
  const auto& entries = Entries();
  auto it = entries.find(type);
  return it == entries.end() ? nullptr : &it->second;
}

}  // namespace Velmo::Engine::Json
