/*
 * Checks the bit set helpers, which map an id to bit (id - 1) modulo the width of the set, for 32
 * and 64 bits. The edge cases are the sign bit, ids below one and ids beyond the width.
 */
#include "player/records/bit_set.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Velmo::Logic {
namespace {

TEST(BitSetTest, IdsMapToBitIdMinusOneModuloTheWidth) {
  struct Case {
    std::int32_t set;
    std::int32_t id;
    bool has;
  };
  // Only bit 31 is set, the bit of id 32, which makes the signed value negative.
  const std::int32_t top = static_cast<std::int32_t>(0x80000000u);
  const Case cases[] = {
      {1, 1, true},    {1, 33, true},                      // 33 shares bit 0 with 1
      {top, 32, true}, {top, 31, false}, {top, 0, false},  // id 0 names no bit
      {-1, 0, false},  {-1, -5, false},  {2, 2, true},    {2, 34, true}, {0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "set " << c.set << " id " << c.id);
    EXPECT_EQ(BitSet::Has(c.set, c.id), c.has);
  }
}

TEST(BitSetTest, SixtyFourBitSetsUseTheSignBitForId64) {
  const std::int64_t sign = static_cast<std::int64_t>(0x8000000000000000ull);
  EXPECT_TRUE(BitSet::Has(sign, 64));
  EXPECT_FALSE(BitSet::Has(sign, 0));
  // 65 - 1 = 64, and 64 modulo 64 is bit 0 again.
  EXPECT_TRUE(BitSet::Has(std::int64_t{1}, 65));
}

TEST(BitSetTest, WithSetsTheBitOfAnIdAndIgnoresIdsBelowOne) {
  EXPECT_EQ(BitSet::With(0, 32), static_cast<std::int32_t>(0x80000000u));
  EXPECT_EQ(BitSet::With(0, 0), 0);
  EXPECT_EQ(BitSet::With(4, 1), 5);
}

TEST(BitSetTest, TheTopBitCountsAsTheLargerSet) {
  const std::int32_t top = static_cast<std::int32_t>(0x80000000u);
  // A signed comparison would give the opposite answer, since top is negative.
  EXPECT_TRUE(BitSet::Greater(top, 0x7FFFFFFF));
  EXPECT_FALSE(BitSet::Greater(0x7FFFFFFF, top));
  EXPECT_FALSE(BitSet::Greater(top, top));
}

}  // namespace
}  // namespace Velmo::Logic
