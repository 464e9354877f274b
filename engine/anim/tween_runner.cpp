#include "engine/anim/tween_runner.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {
// The runtime owns its runner through the Late hook; this only finds it.
std::weak_ptr<TweenRunner>& CurrentRunner() {
  static std::weak_ptr<TweenRunner> runner;
  return runner;
}
}  // namespace

TweenRunner& TweenRunner::Current() {
  Runtime& runtime = Runtime::Current();
  std::shared_ptr<TweenRunner> runner = CurrentRunner().lock();
  if (!runner || runner->runtime_ != &runtime) {
    runner = std::make_shared<TweenRunner>(&runtime);
    runtime.AddFrameHook(FramePhase::Late, [runner] { runner->Step(); });
    CurrentRunner() = runner;
  }
  return *runner;
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
  if (!tween) return;
  tween->createdFrame = runtime_->time().frameCount;
  tween->createdInFrame = runtime_->inFrame();
  tweens_.push_back(std::move(tween));
}

int TweenRunner::KillTweensOf(ObjectId target, bool complete) {
  if (!target) return 0;
  int n = 0;
  // Copied: a completion callback may add or kill tweens.
  auto snapshot = tweens_;
  for (auto& t : snapshot) {
    if (t->IsActive() && t->target() == target) {
      t->Kill(complete);
      ++n;
    }
  }
  return n;
}

size_t TweenRunner::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); }));
}

void TweenRunner::Step() {
  const FrameTime& time = runtime_->time();
  // Tweens added while stepping wait for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<Tween> t = tweens_[i];
    if (!t->IsActive()) continue;
    if (t->createdInFrame && t->createdFrame == time.frameCount) continue;
    t->Advance(t->ignoreTimeScale() ? time.unscaledDeltaTime : time.deltaTime);
  }
  std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
}

}  // namespace Velmo::Engine
