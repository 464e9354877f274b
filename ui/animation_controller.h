// The common wrapper of an animator that pages start animations through:
// by trigger, by state, or the animator's default state as the object
// becomes active; one stored callback reports the end (an animation event
// "AnimationEnd" at the end of a clip), cleared before it runs, so each
// start reports its end at most once. A start requested before the
// component first ran (its object still inactive) is replayed when it does,
// with the page's speed factor applied. A start that can never end (no
// animator, or one without that trigger or state) reports its end at once.
// The default state plays from its start as the object shows, and also when
// a start finds the object already shown. Whatever the clips hold, a start
// that waits with a callback reports its end after at most kEndBoundSeconds
// of playing (paused time does not count), with a console warning.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Velmo::UI {

class AnimationController : public Engine::ComponentBase<AnimationController>, public Engine::IAnimationEventReceiver {
 public:
  using Callback = std::function<void()>;

  // The longest a started animation is waited for.
  static constexpr double kEndBoundSeconds = 20.0;

  Callback endCallback;
  bool isHideWhenAnimationEnd = false;

  virtual void AnimationStart(Callback callback, bool isHide);
  void AnimationStart(const std::string& triggerName, Callback callback, bool isHide);
  void PlayState(const std::string& stateName, Callback callback, bool isHide);
  // The end event of a clip.
  virtual void AnimationEnd();
  void AnimationPause(bool isPause);
  // Puts the current state at its end, whose end event follows.
  void SkipAnimationForce();
  // A sound effect named by an animation event.
  void PlaySe(const std::string& se);
  void SetTimeScale(float timeScale);

  const std::string& triggerName() const { return _triggerName; }
  const std::string& stateName() const { return _stateName; }
  float timeScale() const { return _timeScale; }
  float defaultSpeed() const { return _defaultSpeed; }
  Engine::Animator* animator() const { return _animator.get(); }

  bool OnAnimationEvent(std::string_view method, std::string_view argument) override;

 protected:
  void Start() override;

 private:
  void Begin(Callback callback, bool isHide);
  void ApplySpeed();
  bool Playable() const;
  void EndUnplayable(const char* what);
  void WatchEnd();
  Engine::Routine EndBound(std::uint64_t start);

  std::string _triggerName;
  std::string _stateName;
  float _defaultSpeed = 1.0f;
  float _timeScale = 1.0f;
  Engine::Handle<Engine::Animator> _animator;
  bool ran_ = false;          // Start has run
  bool pending_ = false;      // a start waits for its end
  std::uint64_t starts_ = 0;  // counts the starts, so a watch knows its own
};

}  // namespace Velmo::UI
