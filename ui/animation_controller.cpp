/*
 * Runs one animation request at a time. Every start passes through Begin, which stores the
 * callback and activates the object, and then drives the animator. While `ran_` is false the
 * animator handle is still empty, so the request is only remembered and Start carries it out. The
 * end arrives through AnimationEnd, called by the clip's event, by EndUnplayable or by the
 * EndBound watch; clearing `pending_` there keeps the other two from reporting the same start
 * again.
 */
#include "ui/animation_controller.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

// A new start replaces a callback that is still waiting; the old one is not called. The fields are
// set before the object is activated, so anything activation runs already sees this start, and
// WatchEnd comes last because it needs an active object.
void AnimationController::Begin(Callback callback, bool isHide) {
  endCallback = std::move(callback);
  isHideWhenAnimationEnd = isHide;
  pending_ = true;
  ++starts_;
  if (gameObject()) gameObject()->SetActive(true);
  WatchEnd();
}

// Only a start someone waits for is bounded: a state that holds with no
// end event ("isOn" of the mission star) is left alone.
// A later start leaves the earlier watch to end by itself.
void AnimationController::WatchEnd() {
  if (!endCallback || !gameObject() || !gameObject()->activeInHierarchy()) return;
  StartRoutine(EndBound(starts_));
}

Engine::Routine AnimationController::EndBound(std::uint64_t start) {
  double played = 0;
  // The number ties the watch to its own start: the watch of start 1 ends once `starts_` is 2,
  // even though `pending_` is true again by then.
  while (pending_ && starts_ == start) {
    co_await Engine::NextFrame();
    const Engine::Animator* a = _animator.get();
    if (!a || a->enabled()) played += Engine::Time::deltaTime();
    // Checked again because the end or a newer start may have come while the routine was
    // suspended.
    if (played >= kEndBoundSeconds && pending_ && starts_ == start) {
      Engine::Console::Warning("animation of " + gameObject()->name() + " did not end within " +
                               std::to_string(static_cast<int>(kEndBoundSeconds)) + " s: its end is reported");
      AnimationEnd();
      co_return;
    }
  }
}

void AnimationController::ApplySpeed() {
  // Computed from the stored default and not from the current speed, so repeated calls do not add
  // up: default 1.5 and factor 2 give 3 each time.
  if (Engine::Animator* a = _animator.get()) a->speed = _defaultSpeed * _timeScale;
}

// A start that can never reach an end event (no animator, a controller
// that did not load, a trigger or state it does not have) reports its end
// at once, so no page waits for it for ever.
void AnimationController::EndUnplayable(const char* what) {
  // Start also gets here when nobody asked for an animation; then there is no end to report.
  if (!pending_) return;
  Engine::Console::Warning("animation of " + gameObject()->name() + " cannot play (" + what +
                           "): its end is reported at once");
  AnimationEnd();
}

bool AnimationController::Playable() const {
  const Engine::Animator* a = _animator.get();
  return a && a->controller && a->hasState();
}

void AnimationController::AnimationStart(Callback callback, bool isHide) {
  // Read before Begin, which activates the object and would hide whether it was already shown.
  const bool shown = gameObject() && gameObject()->activeInHierarchy();
  Begin(std::move(callback), isHide);
  ApplySpeed();
  if (!ran_) return;
  if (!Playable()) {
    EndUnplayable("no animator");
  } else if (shown) {
    // Already shown: its default state played when it showed, so it
    // starts over for this start.
    Engine::Animator* a = _animator.get();
    a->Play(a->controller->states()[static_cast<std::size_t>(a->controller->defaultState())].name, 0);
  }
}

void AnimationController::AnimationStart(const std::string& triggerName, Callback callback, bool isHide) {
  Begin(std::move(callback), isHide);
  _triggerName = triggerName;
  if (Engine::Animator* a = _animator.get()) {
    a->SetTrigger(triggerName);
    ApplySpeed();
  }
  if (!ran_) return;
  if (!Playable()) {
    EndUnplayable("no animator");
  } else if (!_animator->controller->HasTrigger(triggerName)) {
    EndUnplayable("unknown trigger");
  }
}

void AnimationController::PlayState(const std::string& stateName, Callback callback, bool isHide) {
  Begin(std::move(callback), isHide);
  _stateName = stateName;
  bool played = false;
  if (Engine::Animator* a = _animator.get()) {
    played = a->Play(stateName, 0);
    ApplySpeed();
  }
  // A failed Play does not say why, so Playable picks the reason for the warning. Before Start has
  // run a failure means nothing yet, as Start plays the state again.
  if (ran_ && !played) EndUnplayable(Playable() ? "unknown state" : "no animator");
}

// Hides first and calls back last, so a callback that starts the next animation leaves the object
// shown. The callback is moved out and the member cleared before the call; otherwise clearing it
// afterwards would wipe the callback of that next start. Hiding needs no waiting callback, only
// the flag.
void AnimationController::AnimationEnd() {
  pending_ = false;
  if (isHideWhenAnimationEnd && gameObject()) gameObject()->SetActive(false);
  if (endCallback) {
    Callback callback = std::move(endCallback);
    endCallback = nullptr;
    callback();
  }
}

void AnimationController::AnimationPause(bool isPause) {
  // Disabling the animator also stops the count in EndBound.
  if (Engine::Animator* a = _animator.get()) a->SetEnabled(!isPause);
}

void AnimationController::SkipAnimationForce() {
  Engine::Animator* a = _animator.get();
  if (!a || !a->hasState()) return;
  // The last argument is the position in the state: 1 is its end, as 0 is its start elsewhere.
  a->Play(a->GetCurrentAnimatorStateInfo(0).fullPath, 1.0f);
}

void AnimationController::PlaySe(const std::string& se) { UISettings::PlaySE(std::string_view(se)); }

void AnimationController::SetTimeScale(float timeScale) {
  _timeScale = timeScale;
  ApplySpeed();
}

bool AnimationController::OnAnimationEvent(std::string_view method, std::string_view argument) {
  if (method == "AnimationEnd") {
    AnimationEnd();
    return true;
  }
  if (method == "PlaySe") {
    PlaySe(std::string(argument));
    return true;
  }
  return false;
}

void AnimationController::Start() {
  // Set even when no animator is found, so later starts report their end themselves instead of
  // waiting for a replay.
  ran_ = true;
  Engine::Animator* a = gameObject()->GetComponent<Engine::Animator>();
  if (!a) {
    EndUnplayable("no animator");
    return;
  }
  _animator = a;
  // The unscaled speed must be saved before the next line applies a factor that SetTimeScale may
  // have stored while there was no animator.
  _defaultSpeed = a->speed;
  a->speed *= _timeScale;
  if (!_triggerName.empty()) a->SetTrigger(_triggerName);
  // No requested state counts as played, so the default state is not reported as unknown.
  const bool played = _stateName.empty() || a->Play(_stateName, 0);
  if (!Playable()) {
    EndUnplayable("no animator");
  } else if (!_triggerName.empty() && !a->controller->HasTrigger(_triggerName)) {
    EndUnplayable("unknown trigger");
  } else if (!played) {
    EndUnplayable("unknown state");
  }
}

}  // namespace Velmo::UI
