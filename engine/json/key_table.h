// Finds the member index of a JSON key within one record type. Built once
// per record type on its first read and kept for the run.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/json/json_node.h"

namespace Velmo::Engine::Json {

// Whether two keys are the same, compared inline: keys are short, and a
// call to the library's compare costs more than the compare. Reads only
// within both keys (overlapping words at either end).
VELMO_JSON_INLINE bool SameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  const auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (word(x + i) != word(y + i)) return false;
    }
    return word(x + n - 8) == word(y + n - 8);
  }
  if (n >= 4) {
    std::uint32_t p, q, r, t;
    std::memcpy(&p, x, 4);
    std::memcpy(&q, y, 4);
    std::memcpy(&r, x + n - 4, 4);
    std::memcpy(&t, y + n - 4, 4);
    return p == q && r == t;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

class KeyTable {
 public:
  KeyTable() = default;
  // `keys` must be unique and outlive the table.
  explicit KeyTable(std::vector<std::string_view> keys);

  // Index of `key`, or -1. Servers and our own writer send keys in
  // declaration order, so the index after the last match is tried first.
  VELMO_JSON_INLINE int Find(std::string_view key, int expected) const {
    if (expected >= 0 && expected < static_cast<int>(keys_.size()) && SameKey(keys_[expected], key)) {
      return expected;
    }
    return Lookup(key);
  }

  int size() const { return static_cast<int>(keys_.size()); }

 private:
  int Lookup(std::string_view key) const;

  std::vector<std::string_view> keys_;
  // Open addressing over the key hashes: slot -> key index + 1, 0 for empty.
  std::vector<std::uint16_t> slots_;
  std::uint32_t mask_ = 0;
};

}  // namespace Velmo::Engine::Json
