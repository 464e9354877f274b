// The server's dice: what the real server decides by chance (draw results,
// lesson and work outcomes) comes from one generator. Each start takes a
// fresh seed unless the options name one, so a run given the seed of an
// earlier run and the same requests answers the same. Handlers run on
// worker threads, hence the lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace Velmo::Server {

class OutcomeRandom {
 public:
  explicit OutcomeRandom(std::uint64_t seed) : seed_(seed), engine_(seed) {}
  // A copy stands where the original stood: the same seed and the same
  // draws to come (the engine takes the original's state under its lock).
  // NOLINTNEXTLINE(cert-msc51-cpp): the engine is not seeded here but copied
  OutcomeRandom(const OutcomeRandom& other) {
    std::lock_guard lock(other.mutex_);
    seed_ = other.seed_;
    engine_ = other.engine_;
  }
  OutcomeRandom& operator=(const OutcomeRandom& other) {
    if (this == &other) return *this;
    std::scoped_lock lock(mutex_, other.mutex_);
    seed_ = other.seed_;
    engine_ = other.engine_;
    return *this;
  }

  // A seed no earlier start is likely to have had.
  static std::uint64_t FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
  }

  // The seed the generator started from (or was last given).
  std::uint64_t Seed() const {
    std::lock_guard lock(mutex_);
    return seed_;
  }

  void Reseed(std::uint64_t seed) {
    std::lock_guard lock(mutex_);
    seed_ = seed;
    engine_.seed(seed);
  }

  // A whole number in [low, high]; low when the range is empty.
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
  }

  // A number in [0, total); 0 when the total is not above 0.
  double Below(double total) {
    if (!(total > 0)) return 0;
    std::lock_guard lock(mutex_);
    return std::uniform_real_distribution<double>(0, total)(engine_);
  }

  // True with the given chance in [0, 1].
  bool Chance(double probability) {
    if (probability <= 0) return false;
    if (probability >= 1) return true;
    std::lock_guard lock(mutex_);
    return std::bernoulli_distribution(probability)(engine_);
  }

 private:
  mutable std::mutex mutex_;
  std::uint64_t seed_;
  std::mt19937_64 engine_;
};

}  // namespace Velmo::Server
