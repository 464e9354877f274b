/*
 * Passes simple requests on to an animator; the setter and the badge do nothing while their handle
 * is empty.
 */
#include "ui/animator_helpers.h"

namespace Velmo::UI {

bool AnimatorExtensions::IsPlaying(const Engine::Animator& animator, std::string_view stateName) {
  // Transitions are instant: the state being entered is the current one.
  return animator.hasState() && animator.GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

void AnimatorTriggerSetter::SetTrigger(const std::string& trigger) {
  if (Engine::Animator* a = _animator.get()) a->SetTrigger(trigger);
}

void BadgeAnimation::Play() {
  Engine::Animator* a = _animator.get();
  if (!a) return;
  // Restarts the state before enabling the animator, so a badge stopped halfway jumps from the
  // beginning.
  a->Play(kJumpState, 0);
  a->SetEnabled(true);
}

void BadgeAnimation::Stop() {
  if (Engine::Animator* a = _animator.get()) a->SetEnabled(false);
  _autoPlayAnimation = false;
}

void BadgeAnimation::Start() {
  if (_autoPlayAnimation) Play();
}

}  // namespace Velmo::UI
