#include "engine/anim/animator_runner.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {
// The runtime owns its runner through the Late hook; this only finds it.
std::weak_ptr<AnimatorRunner>& CurrentRunner() {
  static std::weak_ptr<AnimatorRunner> runner;
  return runner;
}
}  // namespace

AnimatorRunner& AnimatorRunner::Current() {
  Runtime& runtime = Runtime::Current();
  std::shared_ptr<AnimatorRunner> runner = CurrentRunner().lock();
  if (!runner || runner->runtime_ != &runtime) {
    runner = std::make_shared<AnimatorRunner>(&runtime);
    runtime.AddFrameHook(FramePhase::Late, [runner] { runner->Step(); });
    CurrentRunner() = runner;
  }
  return *runner;
}

void AnimatorRunner::Add(Animator* animator) { animators_.emplace_back(animator); }

void AnimatorRunner::Step() {
  const double dt = runtime_->time().deltaTime;
  // Animators enabled while stepping wait for the next frame.
  const size_t n = animators_.size();
  bool dropped = false;
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) {
      if (a) a->registered_ = false;
      animators_[i].reset();
      dropped = true;
      continue;
    }
    Runtime::Guard([&] { a->Advance(dt); });
  }
  if (dropped) std::erase_if(animators_, [](const Handle<Animator>& h) { return h.id() == ObjectId{}; });
}

}  // namespace Velmo::Engine
