// Sets of master ids held as integers: bit (id - 1) of the set stands for
// master id id, the bit number taken modulo the set's width, so id 33 of a
// 32-bit set shares bit 0 with id 1. An id below 1 names no bit and tests
// false (taken plainly modulo 32, id 0 would test the top bit). Sets are
// compared as unsigned numbers, so a set with the top bit counts as the
// larger one.
#pragma once

#include <cstdint>

namespace Velmo::Logic::BitSet {

inline bool Has(std::int32_t set, std::int32_t id) {
  if (id < 1) return false;
  return ((static_cast<std::uint32_t>(set) >> ((static_cast<std::uint32_t>(id) - 1u) % 32u)) & 1u) != 0;
}

inline bool Has(std::int64_t set, std::int32_t id) {
  if (id < 1) return false;
  return ((static_cast<std::uint64_t>(set) >> ((static_cast<std::uint64_t>(id) - 1u) % 64u)) & 1u) != 0;
}

// The set with the id's bit set; unchanged for an id below 1.
inline std::int32_t With(std::int32_t set, std::int32_t id) {
  if (id < 1) return set;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(set) |
                                   (1u << ((static_cast<std::uint32_t>(id) - 1u) % 32u)));
}

inline bool Greater(std::int32_t a, std::int32_t b) {
  return static_cast<std::uint32_t>(a) > static_cast<std::uint32_t>(b);
}

}  // namespace Velmo::Logic::BitSet
