/*
 * Plays motions on the skeleton renderer of its own game object and reports when one ends.
 * Starting and looping go through Prepare, which finds the renderer and checks the name, while the
 * speed calls use just the handle already cached. Each successful start adds a completion listener
 * and queues its id; AnimationEnd removes the oldest id and runs the one stored callback, and
 * OnDestroy removes the listeners that remain.
 */
#include "story/skeleton/skeleton_animation_controller.h"

#include "engine/core/game_object.h"

namespace Velmo::ApplicationSkeleton {

Engine::SkeletonAnimation* SkeletonAnimationController::FindRenderer() {
  // Searches again as long as the handle gives null, so a renderer added after a failed search is
  // still found.
  if (!_skeletonAnimation.get())
    _skeletonAnimation =
        Engine::Handle<Engine::SkeletonAnimation>(gameObject()->GetComponent<Engine::SkeletonAnimation>());
  return _skeletonAnimation.get();
}

Engine::SkeletonAnimation* SkeletonAnimationController::Prepare(const std::string& animationName) {
  Engine::SkeletonAnimation* renderer = FindRenderer();
  // valid() has to be asked before the skeleton data is dereferenced in the lookup below.
  if (!renderer || !renderer->valid() || animationName.empty()) return nullptr;
  if (!renderer->skeletonData->FindAnimation(animationName)) return nullptr;
  return renderer;
}

void SkeletonAnimationController::AnimationStart(int trackIndex, const std::string& animationName,
                                                 std::function<void()> callback, bool /*allowSkip*/) {
  Engine::SkeletonAnimation* renderer = Prepare(animationName);
  if (!renderer) {
    // Runs the callback even though nothing plays, so a caller waiting for the end is not left
    // hanging.
    if (callback) callback();
    return;
  }
  // There is one callback slot, so a new start replaces the callback set before it.
  _endCallback = std::move(callback);
  gameObject()->SetActive(true);
  Engine::AnimationState& state = *renderer->state();
  // The reset pose is set first, so with trackIndex 0 the requested motion follows it on the same
  // track and is not overridden by it.
  state.SetAnimation(0, COMMON_RESET_MOTION, false);
  Engine::TrackEntryRef entry = state.SetAnimation(trackIndex, animationName, false);
  if (!entry) {
    // A track outside the state's range: nothing will complete, so the wait ends here.
    auto end = std::move(_endCallback);
    // Cleared before the call, so a callback that starts another motion can store its own without
    // losing it here.
    _endCallback = nullptr;
    if (end) end();
    return;
  }
  _track = entry;
  // The listener holds a handle instead of this, because the animation state may still report a
  // completion when the controller is gone.
  const Engine::Handle<SkeletonAnimationController> self(this);
  _registrations.push_back(state.AddCompleteListener([self](Engine::TrackEntry& completed) {
    if (SkeletonAnimationController* controller = self.get()) controller->AnimationEnd(completed);
  }));
}

void SkeletonAnimationController::AnimationLoop(int trackIndex, const std::string& animationName) {
  Engine::SkeletonAnimation* renderer = Prepare(animationName);
  if (!renderer) return;
  gameObject()->SetActive(true);
  Engine::AnimationState& state = *renderer->state();
  state.SetAnimation(0, COMMON_RESET_MOTION, false);
  if (Engine::TrackEntryRef entry = state.SetAnimation(trackIndex, animationName, true)) _track = entry;
}

void SkeletonAnimationController::AnimationEnd(Engine::TrackEntry& /*entry*/) {
  Engine::SkeletonAnimation* renderer = _skeletonAnimation.get();
  if (!_registrations.empty()) {
    // Ids are queued in order of starting, so the front one is the oldest.
    if (renderer && renderer->state()) renderer->state()->RemoveListener(_registrations.front());
    _registrations.erase(_registrations.begin());
  }
  if (_endCallback) _endCallback();
}

bool SkeletonAnimationController::IsPlaying() const { return _track && !_track->IsComplete(); }

// Does not search for the renderer, so it gives 0 until a start, a loop or a sorting call has
// found one.
float SkeletonAnimationController::TimeScale() const {
  Engine::SkeletonAnimation* renderer = _skeletonAnimation.get();
  return renderer && renderer->state() ? renderer->state()->timeScale : 0.0f;
}

void SkeletonAnimationController::SetTimeScale(float value) {
  Engine::SkeletonAnimation* renderer = _skeletonAnimation.get();
  // A speed set before the renderer is found is dropped, not kept for later.
  if (renderer && renderer->state()) renderer->state()->timeScale = value;
}

void SkeletonAnimationController::SetOrderInLayer(int value) {
  if (Engine::SkeletonAnimation* renderer = FindRenderer()) renderer->sortingOrder = value;
}

void SkeletonAnimationController::SetOrderInLayer(const std::string& value) {
  if (Engine::SkeletonAnimation* renderer = FindRenderer()) renderer->sortingLayerName = value;
}

Engine::RoutineHandle SkeletonAnimationController::SetTimer(int trackIndex, float timer) {
  return StartRoutine(Timer(trackIndex, timer));
}

Engine::Routine SkeletonAnimationController::Timer(int trackIndex, float timer) {
  co_await Engine::WaitForSeconds(timer);
  // The renderer is fetched after the wait, since it may have gone in the meantime.
  Engine::SkeletonAnimation* renderer = _skeletonAnimation.get();
  if (renderer && renderer->state()) renderer->state()->SetEmptyAnimation(trackIndex, 0);
  if (_endCallback) _endCallback();
}

void SkeletonAnimationController::OnDestroy() {
  Engine::SkeletonAnimation* renderer = _skeletonAnimation.get();
  // The state belongs to the renderer and can outlive this component, so the remaining listeners
  // are taken off it here.
  if (renderer && renderer->state())
    for (int id : _registrations) renderer->state()->RemoveListener(id);
  _registrations.clear();
}

}  // namespace Velmo::ApplicationSkeleton
