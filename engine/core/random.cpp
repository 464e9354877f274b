/*
 * Both draw methods share one Mersenne Twister, seeded from random_device on first use, so Seed
 * restarts the sequence for either.
 */
#include "engine/core/random.h"

namespace Velmo::Engine {

std::mt19937& Random::Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Between(int low, int high) {
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high)(Generator());
}

std::size_t Random::Index(std::size_t count) {
  // For 0, count - 1 would wrap to the largest size_t.
  if (count == 0) return 0;
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(Generator());
}

}  // namespace Velmo::Engine
