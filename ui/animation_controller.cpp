#include "ui/animation_controller.h"

#include "engine/core/game_object.h"

namespace Velmo::UI {

void AnimationController::Begin(Callback callback, bool isHide) {
  endCallback = std::move(callback);
  isHideWhenAnimationEnd = isHide;
  if (gameObject()) gameObject()->SetActive(true);
}

void AnimationController::ApplySpeed() {
  if (Engine::Animator* a = _animator.get()) a->speed = _defaultSpeed * _timeScale;
}

void AnimationController::AnimationStart(Callback callback, bool isHide) {
  Begin(std::move(callback), isHide);
  ApplySpeed();
}

void AnimationController::AnimationStart(const std::string& triggerName, Callback callback, bool isHide) {
  Begin(std::move(callback), isHide);
  _triggerName = triggerName;
  if (Engine::Animator* a = _animator.get()) {
    a->SetTrigger(triggerName);
    ApplySpeed();
  }
}

void AnimationController::PlayState(const std::string& stateName, Callback callback, bool isHide) {
  Begin(std::move(callback), isHide);
  _stateName = stateName;
  if (Engine::Animator* a = _animator.get()) {
    a->Play(stateName, 0);
    ApplySpeed();
  }
}

void AnimationController::AnimationEnd() {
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

void AnimationController::PlaySe(const std::string& se) {
  // Named effects are the sound manager's; until the app installs one,
  // an event that names a sound plays nothing.
  (void)se;
}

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
  Engine::Animator* a = gameObject()->GetComponent<Engine::Animator>();
  if (!a) return;
  _animator = a;
  _defaultSpeed = a->speed;
  a->speed *= _timeScale;
  if (!_triggerName.empty()) a->SetTrigger(_triggerName);
  if (!_stateName.empty()) a->Play(_stateName, 0);
}

}  // namespace Velmo::UI
