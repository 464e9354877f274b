// One tween: moves a value from where it stands when the tween starts (after
// its delay) to a target over a duration, through an easing curve, and runs
// its completion callback once when it gets there. The tween runner steps it
// in the Late phase of each frame; a tween bound to a target object ends,
// without its callback, as soon as the target is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/core/object_registry.h"

namespace Velmo::Engine {

class Tween {
 public:
  // `capture` reads the start value on the first step; `apply` gets the
  // eased progress (0 at the start value, 1 at the target).
  using Capture = std::function<void()>;
  using Apply = std::function<void(float eased)>;

  Tween(double duration, Capture capture, Apply apply, ObjectId target);

  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(double seconds) { delay_ = seconds > 0 ? seconds : 0; }
  void SetOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }
  // Real (unscaled) time instead of game time.
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  Ease ease() const { return ease_; }
  double duration() const { return duration_; }
  double delay() const { return delay_; }
  double elapsed() const { return elapsed_; }
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  ObjectId target() const { return target_; }

  // Neither finished nor killed.
  bool IsActive() const { return active_; }
  bool IsComplete() const { return complete_; }
  // Past its delay.
  bool IsPlaying() const { return active_ && started_; }

  // Ends the tween. With `complete` it first jumps to the target value and
  // runs the completion callback.
  void Kill(bool complete = false);

  // Runner side: one frame of `dt` seconds; false once the tween is over.
  bool Advance(double dt);
  uint64_t createdFrame = 0;
  bool createdInFrame = false;

 private:
  void Start();
  void Finish();

  double duration_;
  Capture capture_;
  Apply apply_;
  ObjectId target_;
  Ease ease_ = kDefaultEase;
  double delay_ = 0;
  double elapsed_ = 0;
  bool ignoreTimeScale_ = false;
  bool started_ = false;
  bool active_ = true;
  bool complete_ = false;
  std::function<void()> onComplete_;
};

// What the tween factories return: settings chain on it, and it tells
// whether the tween still runs. An empty handle ignores every call.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenHandle& SetEase(Ease ease) {
    if (tween_) tween_->SetEase(ease);
    return *this;
  }
  TweenHandle& SetDelay(double seconds) {
    if (tween_) tween_->SetDelay(seconds);
    return *this;
  }
  TweenHandle& OnComplete(std::function<void()> onComplete) {
    if (tween_) tween_->SetOnComplete(std::move(onComplete));
    return *this;
  }
  TweenHandle& SetIgnoreTimeScale(bool ignore) {
    if (tween_) tween_->SetIgnoreTimeScale(ignore);
    return *this;
  }
  void Kill(bool complete = false) {
    if (tween_) tween_->Kill(complete);
  }

  bool IsActive() const { return tween_ && tween_->IsActive(); }
  bool IsComplete() const { return tween_ && tween_->IsComplete(); }
  Tween* get() const { return tween_.get(); }
  explicit operator bool() const { return tween_ != nullptr; }

 private:
  std::shared_ptr<Tween> tween_;
};

}  // namespace Velmo::Engine
