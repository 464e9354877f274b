#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace Velmo::Engine {

Tween::Tween(double duration, Capture capture, Apply apply, ObjectId target)
    : duration_(duration > 0 ? duration : 0), capture_(std::move(capture)), apply_(std::move(apply)), target_(target) {}

bool Tween::Advance(double dt) {
  if (!active_) return false;
  if (target_ && !ObjectRegistry::Resolve(target_)) {
    active_ = false;  // the target went: nothing left to move, nobody to tell
    return false;
  }
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return true;
    dt = -delay_;  // what is left of the frame after the delay
    delay_ = 0;
  }
  if (!started_) Start();
  if (!active_) return false;
  elapsed_ += dt;
  const double progress = duration_ <= 0 ? 1.0 : std::min(elapsed_ / duration_, 1.0);
  if (apply_) Runtime::Guard([&] { apply_(EaseValue(ease_, static_cast<float>(progress))); });
  if (progress >= 1.0) {
    Finish();
    return false;
  }
  return active_;
}

void Tween::Start() {
  started_ = true;
  if (capture_) Runtime::Guard([&] { capture_(); });
}

void Tween::Finish() {
  active_ = false;
  complete_ = true;
  // Released first: the callback may start a new tween on the same target.
  auto onComplete = std::move(onComplete_);
  onComplete_ = nullptr;
  if (onComplete) Runtime::Guard(onComplete);
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (!complete) {
    active_ = false;
    return;
  }
  if (target_ && !ObjectRegistry::Resolve(target_)) {
    active_ = false;
    return;
  }
  if (!started_) Start();
  elapsed_ = duration_;
  if (apply_) Runtime::Guard([&] { apply_(1.0f); });
  Finish();
}

}  // namespace Velmo::Engine
