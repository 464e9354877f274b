// The server's dice: what the real server decides by chance (draw results,
// lesson and work outcomes) comes from one generator seeded by the server's
// options, so a run with the same seed and the same requests answers the
// same. Handlers run on worker threads, hence the lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace Velmo::Server {

class OutcomeRandom {
 public:
  explicit OutcomeRandom(std::uint64_t seed = 1) : engine_(seed) {}

  void Reseed(std::uint64_t seed) {
    std::lock_guard lock(mutex_);
    engine_.seed(seed);
  }

  // A whole number in [low, high]; low when the range is empty.
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
  }

  // True with the given chance in [0, 1].
  bool Chance(double probability) {
    if (probability <= 0) return false;
    if (probability >= 1) return true;
    std::lock_guard lock(mutex_);
    return std::bernoulli_distribution(probability)(engine_);
  }

 private:
  std::mutex mutex_;
  std::mt19937_64 engine_;
};

}  // namespace Velmo::Server
