// Steps the tweens of the current runtime once per frame in its Late phase,
// in game time (or real time for tweens that ignore the time scale). A tween
// made during a frame takes its first step in the next frame, so a fade
// shows its start value for one frame before it moves.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/runtime.h"

namespace Velmo::Engine {

class TweenRunner {
 public:
  // The runner of the current runtime, made (and hooked into the frame) on
  // first use; it goes with its runtime.
  static TweenRunner& Current();

  explicit TweenRunner(Runtime* runtime) : runtime_(runtime) {}

  void Add(std::shared_ptr<Tween> tween);
  // Ends every tween bound to `target`; returns how many it ended.
  int KillTweensOf(ObjectId target, bool complete);
  size_t activeCount() const;

  void Step();

 private:
  Runtime* runtime_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace Velmo::Engine
