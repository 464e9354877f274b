// The animator controller reader over any bytes: a checked controller or
// an error, never a crash, the same answer twice. A controller that reads
// is safe to run: every state, next state and transition it names exists,
// every event lies within its state and in time order, and an animator
// playing it, with each of its triggers set and each state played at its
// start and its end, takes each frame in bounded work.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::Animator;
using Velmo::Engine::AnimatorController;
using Velmo::Engine::AnimatorControllerError;

class Sink : public Velmo::Engine::ComponentBase<Sink>, public Velmo::Engine::IAnimationEventReceiver {
 public:
  size_t received = 0;
  bool OnAnimationEvent(std::string_view, std::string_view) override {
    ++received;
    return true;
  }
};

std::string Check(const AnimatorController& c) {
  const int count = static_cast<int>(c.states().size());
  VELMO_FUZZ_CHECK(count > 0);
  VELMO_FUZZ_CHECK(c.defaultState() >= 0 && c.defaultState() < count);
  std::string shape;
  for (int i = 0; i < count; ++i) {
    const auto& s = c.states()[static_cast<size_t>(i)];
    VELMO_FUZZ_CHECK(!s.name.empty());
    VELMO_FUZZ_CHECK(c.FindState(s.name) == i);
    VELMO_FUZZ_CHECK(std::isfinite(s.length) && s.length >= 0);
    VELMO_FUZZ_CHECK(!s.loop || s.length > 0);
    VELMO_FUZZ_CHECK(c.NextOf(i) >= -1 && c.NextOf(i) < count);
    double last = 0;
    for (const auto& e : s.events) {
      VELMO_FUZZ_CHECK(e.time >= last && e.time <= s.length);
      last = e.time;
    }
    shape += s.name + "/" + std::to_string(s.events.size()) + ";";
  }
  return shape;
}

// Runs the controller: each trigger and each state, a few frames each.
void Run(const std::shared_ptr<const AnimatorController>& controller) {
  Velmo::Engine::Testing::FrameHarness h(0.1);
  auto* o = Velmo::Engine::GameObject::Create("fuzz");
  o->AddComponent<Sink>();
  auto* a = o->AddComponent<Animator>();
  a->SetController(controller);
  for (const auto& s : controller->states()) {
    VELMO_FUZZ_CHECK(a->Play(s.name, 0));
    h.Step(2);
    VELMO_FUZZ_CHECK(a->Play(s.name, 1));
    h.Step(2);
    // Names that transitions may use as triggers.
    a->SetTrigger(s.name);
    a->SetTrigger(s.next);
    h.Step(1);
  }
  h.SetFrameTime(1e6);
  h.Step(2);
  VELMO_FUZZ_CHECK(a->hasState());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto first = AnimatorController::Read(text);
    auto second = AnimatorController::Read(text);
    VELMO_FUZZ_CHECK(first.ok() == second.ok());
    if (!first) {
      VELMO_FUZZ_CHECK(first.error() == AnimatorControllerError::Malformed ||
                       first.error() == AnimatorControllerError::Invalid);
      VELMO_FUZZ_CHECK(!first.message().empty());
      VELMO_FUZZ_CHECK_MSG(first.message() == second.message(), first.message());
      return;
    }
    VELMO_FUZZ_CHECK(Check(**first) == Check(**second));
    if ((*first)->states().size() <= 64) Run(*first);
  });
}
