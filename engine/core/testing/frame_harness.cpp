/*
 * Builds one runtime between resets of the shared device, input and clock state, and records
 * console lines through a sink set before the runtime exists, so that messages from its
 * construction are kept too.
 */
#include "engine/core/testing/frame_harness.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/device.h"
#include "engine/core/input.h"

namespace Velmo::Engine::Testing {

FrameHarness::FrameHarness(double frameSeconds) {
  Device::Reset();
  Input::Reset();
  WallClock::Reset();
  Console::SetSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
  runtime_ = std::make_unique<Runtime>();
  runtime_->SetFrameTime(frameSeconds);
}

FrameHarness::~FrameHarness() {
  // The runtime goes first, while the sink is still set, so lines logged during its teardown still
  // have `lines_` to land in.
  runtime_.reset();
  Console::SetSink(nullptr);
  Input::Reset();
  Device::Reset();
  WallClock::Reset();
}

void FrameHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Step();
}

void FrameHarness::StepSeconds(double seconds) {
  // The 1e-9 absorbs rounding in the quotient: 0.1 s at 1/30 s gives 3 frames even if the division
  // lands just above 3.
  int frames = static_cast<int>(std::ceil(seconds / runtime_->frameTime() - 1e-9));
  Step(frames);
}

bool FrameHarness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    runtime_->Step();
  }
  // Checked once more, as the last step may have made it true.
  return condition();
}

bool FrameHarness::ConsoleContains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t FrameHarness::ErrorCount() const {
  size_t n = 0;
  for (const auto& l : lines_) n += l.level == LogLevel::Error;
  return n;
}

}  // namespace Velmo::Engine::Testing
