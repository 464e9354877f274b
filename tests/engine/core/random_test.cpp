#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmo::Engine {
namespace {

std::vector<int> Draws(int count) {
  std::vector<int> draws;
  draws.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) draws.push_back(Random::Between(1, 9));
  return draws;
}

// A seed replays the same draws, which stay inside the range and reach
// both of its ends.
TEST(Random, ASeedReplaysTheSameDrawsWithinTheRange) {
  Random::Seed(42);
  const std::vector<int> first = Draws(200);
  Random::Seed(42);
  EXPECT_EQ(Draws(200), first);
  bool low = false;
  bool high = false;
  for (int draw : first) {
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 9);
    low |= draw == 1;
    high |= draw == 9;
  }
  EXPECT_TRUE(low && high);
  Random::Seed(43);
  EXPECT_NE(Draws(200), first);
}

TEST(Random, AnEmptyRangeGivesItsLowEnd) {
  EXPECT_EQ(Random::Between(5, 5), 5);
  EXPECT_EQ(Random::Between(5, 2), 5);
  EXPECT_EQ(Random::Index(0), 0u);
  EXPECT_EQ(Random::Index(1), 0u);
}

}  // namespace
}  // namespace Velmo::Engine
