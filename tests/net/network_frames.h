// Frames driven while HTTP transfers run: each frame first waits a moment
// for network activity, so an exchange with the local servers moves on
// without the test spinning.
#pragma once

#include <functional>

#include "engine/core/testing/frame_harness.h"
#include "engine/net/http_client.h"

namespace Velmo::Testing {

// Steps frames until `done` holds or `maxFrames` have run; the last answer
// of `done`.
inline bool RunNetworkFramesUntil(Engine::Testing::FrameHarness& harness, const std::function<bool()>& done,
                                  int maxFrames, int waitMs) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Engine::HttpClient::Default().WaitForActivity(waitMs);
    harness.Step();
  }
  return done();
}

inline void StepNetworkFrames(Engine::Testing::FrameHarness& harness, int frames, int waitMs) {
  for (int i = 0; i < frames; ++i) {
    Engine::HttpClient::Default().WaitForActivity(waitMs);
    harness.Step();
  }
}

}  // namespace Velmo::Testing
