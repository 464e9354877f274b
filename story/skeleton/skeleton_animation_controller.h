// Plays the motions of a lesson stage character (a scene renderer built by
// a skeletal factory): one animation once with a callback at its end, or
// one in a loop, each starting from the common reset pose; the playback
// speed and the renderer's sorting order and layer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Velmo::ApplicationSkeleton {

class SkeletonAnimationController : public Engine::ComponentBase<SkeletonAnimationController> {
 public:
  static constexpr const char* COMMON_RESET_MOTION = "c00_f";

  SkeletonAnimationController() = default;
  // A copy finds its own renderer and starts with no entry or callback.
  SkeletonAnimationController(const SkeletonAnimationController& other) : ComponentBase(other) {}
  SkeletonAnimationController& operator=(const SkeletonAnimationController&) = delete;

  // Plays `animationName` once on the track and runs `callback` at the first
  // completion on the character's state. A name the skeleton lacks, an empty
  // one, or a character without a built renderer runs the callback at once
  // and changes nothing. `allowSkip` has no effect.
  void AnimationStart(int trackIndex, const std::string& animationName, std::function<void()> callback,
                      bool allowSkip = false);
  // Loops `animationName` on the track; a missing or empty name does nothing.
  void AnimationLoop(int trackIndex, const std::string& animationName);
  // True when a last entry exists and it has not completed.
  bool IsPlaying() const;
  // The speed of the character's animation state; 0 and ignored while no
  // renderer has been found.
  float TimeScale() const;
  void SetTimeScale(float value);
  void SetAnimationSpeed(float speed) { SetTimeScale(speed); }
  void SetOrderInLayer(int value);
  void SetOrderInLayer(const std::string& value);
  // After `timer` seconds of scaled game time empties the track and runs the
  // end callback if one is set.
  Engine::RoutineHandle SetTimer(int trackIndex, float timer);
  // The completion handler: drops one registration, then runs the end callback.
  void AnimationEnd(Engine::TrackEntry& entry);

  Engine::SkeletonAnimation* skeletonAnimation() const { return _skeletonAnimation.get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::SkeletonAnimation* FindRenderer();
  // The renderer when it has the named animation, else null.
  Engine::SkeletonAnimation* Prepare(const std::string& animationName);
  Engine::Routine Timer(int trackIndex, float timer);

  Engine::Handle<Engine::SkeletonAnimation> _skeletonAnimation;
  Engine::TrackEntryRef _track;
  std::function<void()> _endCallback;
  std::vector<int> _registrations;
};

}  // namespace Velmo::ApplicationSkeleton
