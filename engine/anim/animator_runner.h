// Steps the enabled animators of the current runtime once per frame in its
// Late phase, in game time, in the order they were enabled. An animator
// enabled during a frame takes its first step in that frame's Late phase if
// it is not already past; one enabled while the runner steps waits for the
// next frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Velmo::Engine {

class AnimatorRunner {
 public:
  static AnimatorRunner& Current();

  explicit AnimatorRunner(Runtime* runtime) : runtime_(runtime) {}

  void Add(Animator* animator);
  size_t count() const { return animators_.size(); }
  void Step();

 private:
  Runtime* runtime_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace Velmo::Engine
