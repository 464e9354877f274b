// The device's uniform random source: the one generator that every draw
// the game makes for show takes from (the concierge's line, the daily
// bonus member, a lesson's flight paths, the work game's deal, the title's
// member, the draw animation's shown rarity). It starts from the host's
// entropy; a run that must replay the same way (a play session, a test)
// seeds it with a number. Main thread only. Secrets (tokens, keys, salts)
// never come from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace Velmo::Engine {

class Random {
 public:
  static std::mt19937& Generator();
  static void Seed(std::uint32_t seed);

  // A whole number in [low, high]; low when the range is empty.
  static int Between(int low, int high);
  // An index below `count`; 0 when `count` is 0.
  static std::size_t Index(std::size_t count);
};

}  // namespace Velmo::Engine
