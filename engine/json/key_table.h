// Finds the member index of a JSON key within one record type. Built once
// per record type on its first read and kept for the run.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velmo::Engine::Json {

class KeyTable {
 public:
  KeyTable() = default;
  // `keys` must be unique and outlive the table.
  explicit KeyTable(std::vector<std::string_view> keys);

  // Index of `key`, or -1. Servers and our own writer send keys in
  // declaration order, so the index after the last match is tried first.
  int Find(std::string_view key, int expected) const {
    if (expected >= 0 && expected < static_cast<int>(keys_.size()) && keys_[expected] == key) {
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
