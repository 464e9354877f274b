#include "framework/scene/transition_scene_animation_manager.h"

namespace Velmo::Game {

void TransitionSceneAnimationManager::OnSingletonCreated() {
  _sceneTransitionAnimater = CreateAnimater<FadeAnimater>();
  _pageSceneTransitionAnimater = CreateAnimater<FadeAnimater>();
  _highPriorityShotAnimater = nullptr;
}

void TransitionSceneAnimationManager::PlayTransitionSceneOut(std::function<void()> callback) {
  PlayOut(_highPriorityShotAnimater ? _highPriorityShotAnimater : _sceneTransitionAnimater, std::move(callback));
}

void TransitionSceneAnimationManager::PlayTransitionSceneIn(std::function<void()> callback) {
  PlayIn(_highPriorityShotAnimater ? _highPriorityShotAnimater : _sceneTransitionAnimater, std::move(callback));
}

void TransitionSceneAnimationManager::PlayTransitionPageSceneOut(std::function<void()> callback) {
  PlayOut(_highPriorityShotAnimater ? _highPriorityShotAnimater : _pageSceneTransitionAnimater, std::move(callback));
}

void TransitionSceneAnimationManager::PlayTransitionPageSceneIn(std::function<void()> callback) {
  PlayIn(_highPriorityShotAnimater ? _highPriorityShotAnimater : _pageSceneTransitionAnimater, std::move(callback));
}

// With no animater in the slot there is nothing to play; the transition is
// told at once so that it does not wait for an animation that never comes.
void TransitionSceneAnimationManager::PlayOut(const AnimaterPtr& animater, std::function<void()> callback) {
  if (!animater) {
    if (callback) callback();
    return;
  }
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the callback may replace the slot
  AnimaterPtr keep = animater;
  keep->PlayOut(std::move(callback));
}

void TransitionSceneAnimationManager::PlayIn(const AnimaterPtr& animater, std::function<void()> callback) {
  if (!animater) {
    if (callback) callback();
    return;
  }
  AnimaterPtr keep = animater;  // NOLINT(performance-unnecessary-copy-initialization): as in PlayOut
  keep->PlayIn(std::move(callback));
}

void TransitionSceneAnimationManager::SetAnimater(AnimaterPtr& slot, AnimaterPtr animater) {
  if (slot) {
    AnimaterPtr old = std::move(slot);
    slot = nullptr;
    old->Release();
  }
  slot = std::move(animater);
}

}  // namespace Velmo::Game
