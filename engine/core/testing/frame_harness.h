// Drives a fresh runtime in tests: step N frames, advance the clock, run
// until a condition holds within a frame limit. Each harness starts from a
// clean device, input and console, and restores them when it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/runtime.h"

namespace Velmo::Engine::Testing {

class FrameHarness {
 public:
  explicit FrameHarness(double frameSeconds = 1.0 / 30.0);
  ~FrameHarness();

  Runtime& runtime() { return *runtime_; }

  void Step(int frames = 1);
  void StepSeconds(double seconds);  // whole frames covering the time
  // Steps until `condition` holds; false when it still fails after
  // `maxFrames` frames.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1000);
  void SetFrameTime(double seconds) { runtime_->SetFrameTime(seconds); }

  // What reached the console since the harness started (or was cleared).
  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& console() const { return lines_; }
  bool ConsoleContains(const std::string& fragment) const;
  size_t ErrorCount() const;
  void ClearConsole() { lines_.clear(); }

 private:
  std::unique_ptr<Runtime> runtime_;
  std::vector<Line> lines_;
};

}  // namespace Velmo::Engine::Testing
