#include "ui/animation_controller.h"

#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "ui/ui_settings.h"

namespace Velmo::UI {

void AnimationController::Begin(Callback callback, bool isHide) {
  endCallback = std::move(callback);
  isHideWhenAnimationEnd = isHide;
  pending_ = true;
  if (gameObject()) gameObject()->SetActive(true);
}

void AnimationController::ApplySpeed() {
  if (Engine::Animator* a = _animator.get()) a->speed = _defaultSpeed * _timeScale;
}

// A start that can never reach an end event (no animator, a controller
// that did not load, a trigger or state it does not have) reports its end
// at once, so no page waits for it for ever.
void AnimationController::EndUnplayable(const char* what) {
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
  Begin(std::move(callback), isHide);
  ApplySpeed();
  if (ran_ && !Playable()) EndUnplayable("no animator");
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
  if (ran_ && !played) EndUnplayable(Playable() ? "unknown state" : "no animator");
}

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
  if (Engine::Animator* a = _animator.get()) a->SetEnabled(!isPause);
}

void AnimationController::SkipAnimationForce() {
  Engine::Animator* a = _animator.get();
  if (!a || !a->hasState()) return;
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
  ran_ = true;
  Engine::Animator* a = gameObject()->GetComponent<Engine::Animator>();
  if (!a) {
    EndUnplayable("no animator");
    return;
  }
  _animator = a;
  _defaultSpeed = a->speed;
  a->speed *= _timeScale;
  if (!_triggerName.empty()) a->SetTrigger(_triggerName);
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
