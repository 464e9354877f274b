// The game's "now": the device clock shifted to show the server's wall
// clock as of the latest successful response, running on with the device
// clock in between. Every time window of the game is judged against it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/date_time.h"
#include "framework/util/singleton.h"

namespace Velmo::Game {

class GameDateTime : public Util::Singleton<GameDateTime> {
 public:
  static Engine::DateTime Now() { return Engine::WallClock::LocalNow() - instance().diff; }

  // The server's text form "yyyy-MM-dd HH:mm:ss", taken as wall-clock time.
  // A text in any other form leaves the clock as it was and gives false.
  static bool Reset(std::string_view dateTimeText);
  // Seconds since 1970-01-01 00:00:00 UTC, shown in the device's zone.
  static void Reset(uint32_t timestamp);
  static void Reset(Engine::DateTime dateTime) { instance().diff = Engine::WallClock::LocalNow() - dateTime; }

  static Engine::TimeSpan Diff() { return instance().diff; }

 private:
  Engine::TimeSpan diff;
};

}  // namespace Velmo::Game
