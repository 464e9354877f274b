#include "engine/json/key_table.h"

#include <utility>

namespace Velmo::Engine::Json {

namespace {

std::uint32_t Hash(std::string_view key) {
  std::uint32_t h = 2166136261u;  // FNV-1a: keys are short identifiers
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

KeyTable::KeyTable(std::vector<std::string_view> keys) : keys_(std::move(keys)) {
  // At most half full, so a probe for an unknown key ends quickly.
  std::uint32_t capacity = 8;
  while (capacity < keys_.size() * 2) capacity *= 2;
  mask_ = capacity - 1;
  slots_.assign(capacity, 0);
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    std::uint32_t slot = Hash(keys_[i]) & mask_;
    while (slots_[slot] != 0) slot = (slot + 1) & mask_;
    slots_[slot] = static_cast<std::uint16_t>(i + 1);
  }
}

int KeyTable::Lookup(std::string_view key) const {
  if (keys_.empty()) return -1;
  std::uint32_t slot = Hash(key) & mask_;
  while (slots_[slot] != 0) {
    const int index = slots_[slot] - 1;
    if (SameKey(keys_[index], key)) return index;
    slot = (slot + 1) & mask_;
  }
  return -1;
}

}  // namespace Velmo::Engine::Json
