/*
 * Checks the text forms of GUIDs, the version 4 layout of fresh ones, and the random source behind
 * RandomBytes. Fixed bytes pin down the digit order, while generated values are tested for format,
 * for agreement between the D and N forms, and for repeats.
 */
#include "engine/crypto/guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/crypto/random.h"

namespace Velmo::Engine {
namespace {

// Upper-case digits are refused on purpose, as the text forms are expected in lower case.
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST(GuidTest, TextFormsOfKnownBytes) {
  std::array<uint8_t, 16> bytes{};
  // The bytes run 0x00, 0x11 up to 0xff, so the text shows their order: a layout that reversed the
  // first four would begin with 33221100.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 0x11);
  const Guid guid(bytes);
  EXPECT_EQ(guid.ToString(GuidFormat::D), "00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_EQ(guid.ToString(GuidFormat::N), "00112233445566778899aabbccddeeff");
  EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, NewGuidsAreVersion4InBothForms) {
  for (int i = 0; i < 200; ++i) {
    auto guid = Guid::NewGuid();
    ASSERT_TRUE(guid) << guid.message();
    const std::string d = guid->ToString(GuidFormat::D);
    const std::string n = guid->ToString(GuidFormat::N);
    SCOPED_TRACE(d);
    ASSERT_EQ(d.size(), 36u);
    ASSERT_EQ(n.size(), 32u);
    // Collects D without its hyphens, which must then equal N.
    std::string d_digits;
    for (size_t j = 0; j < d.size(); ++j) {
      if (j == 8 || j == 13 || j == 18 || j == 23) {
        EXPECT_EQ(d[j], '-');
      } else {
        EXPECT_TRUE(IsLowerHex(d[j]));
        d_digits += d[j];
      }
    }
    EXPECT_EQ(d_digits, n);
    // Index 14 opens the third group and holds the version. Index 19 opens the fourth, whose top
    // two bits are 10 for this variant, leaving 8, 9, a or b.
    EXPECT_EQ(d[14], '4');
    EXPECT_NE(std::string("89ab").find(d[19]), std::string::npos);
  }
}

TEST(GuidTest, NewGuidsAreUnique) {
  std::set<std::string> seen;
  for (int i = 0; i < 10000; ++i) {
    auto text = NewGuidString(GuidFormat::N);
    ASSERT_TRUE(text);
    // insert reports false in second when the text was already in the set.
    EXPECT_TRUE(seen.insert(*text).second) << *text;
  }
}

TEST(RandomTest, FillsTheRequestedCount) {
  auto none = RandomBytes(0);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  auto a = RandomBytes(32);
  auto b = RandomBytes(32);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 32u);
  // Two 256-bit draws collide with probability 2^-256.
  EXPECT_NE(*a, *b);

  // Every byte of a large draw is written: not one value more than a few
  // times the expected count of 4096 / 256 = 16.
  auto big = RandomBytes(4096);
  ASSERT_TRUE(big);
  std::array<int, 256> counts{};
  for (uint8_t v : *big) ++counts[v];
  // A stretch of 64 bytes left at zero would break this limit by itself.
  for (int count : counts) EXPECT_LT(count, 64);
}

}  // namespace
}  // namespace Velmo::Engine
