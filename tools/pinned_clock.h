// The server clock pinned for a test: the device clock stands still at the
// given time and the game clock has no offset from it, so "now" is exactly
// that time until the test moves it.
#pragma once

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"

namespace Velmo::Tools {

class PinnedClock {
 public:
  explicit PinnedClock(Engine::DateTime now) { Set(now); }
  ~PinnedClock() {
    Engine::WallClock::Reset();
    Game::GameDateTime::ResetForTests();
  }
  PinnedClock(const PinnedClock&) = delete;
  PinnedClock& operator=(const PinnedClock&) = delete;

  static void Set(Engine::DateTime now) {
    Engine::WallClock::Pin(now);
    Game::GameDateTime::Reset(now);
  }
  // "yyyy-MM-dd HH:mm:ss"; a malformed text is a fault of the test.
  static void Set(const char* text) { Set(Engine::DateTime::Parse(text).value()); }
  static void Advance(Engine::TimeSpan by) { Engine::WallClock::Advance(by); }
};

}  // namespace Velmo::Tools
