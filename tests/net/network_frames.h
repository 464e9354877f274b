// Frames driven while HTTP transfers run: each frame first waits a moment
// for network activity, so an exchange with the local servers moves on
// without the test spinning. The wait is left out when the servers hold
// back every answer under way (`answerHeld`, by the client's port of each
// connection): nothing can arrive, and the frames run on the test's clock,
// so a time-out takes its frames and not its seconds.
#pragma once

#include <functional>

#include "engine/core/testing/frame_harness.h"
#include "engine/net/http_client.h"

namespace Velmo::Testing {

using AnswerHeld = std::function<bool(int localPort)>;

// Steps frames until `done` holds or `maxFrames` have run; the last answer
// of `done`.
inline bool RunNetworkFramesUntil(Engine::Testing::FrameHarness& harness, const std::function<bool()>& done,
                                  int maxFrames, int waitMs, const AnswerHeld& answerHeld = {}) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Engine::HttpClient::Default().WaitForActivity(waitMs, answerHeld);
    harness.Step();
  }
  return done();
}

inline void StepNetworkFrames(Engine::Testing::FrameHarness& harness, int frames, int waitMs,
                              const AnswerHeld& answerHeld = {}) {
  for (int i = 0; i < frames; ++i) {
    Engine::HttpClient::Default().WaitForActivity(waitMs, answerHeld);
    harness.Step();
  }
}

}  // namespace Velmo::Testing
