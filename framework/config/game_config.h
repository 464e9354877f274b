// The build's configuration values in one record: addresses, keys and
// secrets that the app carries. Nothing else in the code base spells them.
// Tests and tools replace the record through GameConfig::Set.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Game {

struct GameConfigValues {
  // Scramble of cached bundle and movie files; only the low 8 bits matter.
  int32_t XorKey = 0x5A;
  int32_t XorLengthMax = 100;
};

class GameConfig {
 public:
  static const GameConfigValues& Get() { return Storage(); }
  static void Set(const GameConfigValues& values) { Storage() = values; }
  static void Reset() { Storage() = GameConfigValues{}; }

  static int32_t XorKey() { return Get().XorKey; }
  static int32_t XorLengthMax() { return Get().XorLengthMax; }

 private:
  static GameConfigValues& Storage() {
    static GameConfigValues values;
    return values;
  }
};

}  // namespace Velmo::Game
