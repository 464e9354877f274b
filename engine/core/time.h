// Read access to the current runtime's clock, for code that runs inside a
// frame (the equivalent of the phone runtime's static time properties).
#pragma once

#include <cstdint>

#include "engine/core/runtime.h"

namespace Velmo::Engine {

class Time {
 public:
  static double deltaTime() { return Runtime::Current().time().deltaTime; }
  static double unscaledDeltaTime() { return Runtime::Current().time().unscaledDeltaTime; }
  static double time() { return Runtime::Current().time().time; }
  static double unscaledTime() { return Runtime::Current().time().unscaledTime; }
  static double realtimeSinceStartup() { return Runtime::Current().time().realtimeSinceStartup; }
  static double timeScale() { return Runtime::Current().time().timeScale; }
  static void SetTimeScale(double scale) { Runtime::Current().time().timeScale = scale < 0 ? 0 : scale; }
  static uint64_t frameCount() { return Runtime::Current().time().frameCount; }
};

}  // namespace Velmo::Engine
