// The components that show a skeletal character: `SkeletonAnimation`, the
// scene renderer, and `SkeletonGraphic`, the UI graphic drawn inside a
// canvas. Both hold skeleton data, the character's pose and its animation
// state; each frame, while active, they move the state by the frame's game
// time (the frame loop's scaled delta), so completions and events come on
// game time, and pose the skeleton. Nothing is drawn headless: the pose,
// the draw order and the renderer's sorting order and layer are what the
// code and the tests read.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"

namespace Velmo::Engine {

class SkeletonComponent : public Component {
 public:
  SkeletonComponent() = default;
  // A copy holds the same data and builds its own pose and state.
  SkeletonComponent(const SkeletonComponent& other);
  SkeletonComponent& operator=(const SkeletonComponent&) = delete;

  SkeletonDataRef skeletonData;

  // Builds the pose and the animation state from `skeletonData`; with
  // `overwrite` false a component that is already built stays as it is.
  // Not to be called from the state's own listeners.
  void Initialize(bool overwrite);
  bool valid() const { return state_ != nullptr; }
  // Null until initialised.
  AnimationState* state() const { return state_.get(); }
  Skeleton* skeleton() const { return skeleton_.get(); }

  // The renderer's place among the drawn things.
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

 protected:
  void Update() override;

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

class SkeletonAnimation : public ComponentBase<SkeletonAnimation, SkeletonComponent> {};
class SkeletonGraphic : public ComponentBase<SkeletonGraphic, SkeletonComponent> {};

}  // namespace Velmo::Engine
