/*
 * Builds a character's pose and animation state as a pair from shared skeleton data, then moves
 * the state and applies it to the pose on each update.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/core/time.h"

namespace Velmo::Engine {

SkeletonComponent::SkeletonComponent(const SkeletonComponent& other)
    : Component(other),
      skeletonData(other.skeletonData),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName) {
  if (other.valid()) Initialize(true);
}

void SkeletonComponent::Initialize(bool overwrite) {
  if (valid() && !overwrite) return;
  if (!skeletonData) {
    // Without data an overwrite drops both, so `valid()` turns false and `Update` does nothing.
    skeleton_.reset();
    state_.reset();
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(skeletonData);
  state_ = std::make_unique<AnimationState>(skeletonData);
}

void SkeletonComponent::Update() {
  if (!state_) return;
  state_->Update(Time::deltaTime());
  // A listener may have rebuilt or dropped the state.
  if (state_ && skeleton_) state_->Apply(*skeleton_);
}

}  // namespace Velmo::Engine
