// The clock of the frame loop: game time (scaled), unscaled time and real
// time. The runtime advances it once per frame; `Time` reads it.
#pragma once

#include <cstdint>

namespace Velmo::Engine {

struct FrameTime {
  double deltaTime = 0;          // game seconds of the current frame (scaled)
  double unscaledDeltaTime = 0;  // seconds of the current frame, unscaled
  double time = 0;               // game seconds since start (scaled)
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;  // real seconds, advanced by the real clock
  double timeScale = 1;
  uint64_t frameCount = 0;
};

}  // namespace Velmo::Engine
