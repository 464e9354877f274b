/*
 * Listens for the animator's state exits and turns them into the opened and closed callbacks.
 * `Awake` registers the listener and keeps its id, and `OnDestroy` uses that id to take it off
 * again. In between, an exit passes first the name filter and then the tag test.
 */
#include "app/shell/my_page_appeal_popup_animation_smb.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void MyPageAppealPopupAnimationSmb::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MyPageAppealPopupAnimationSmb>("MyPageAppealPopupAnimationSmb")
      .Field("_states", &MyPageAppealPopupAnimationSmb::_states);
}

void MyPageAppealPopupAnimationSmb::Awake() {
  Engine::Animator* animator = gameObject()->GetComponent<Engine::Animator>();
  // Without an animator `animator_` stays empty, so `OnDestroy` has nothing to remove.
  if (!animator) return;
  animator_ = animator;
  // The listener holds a handle, not `this`, so an exit reported after the component is gone finds
  // null and does nothing.
  Engine::Handle<MyPageAppealPopupAnimationSmb> self(this);
  listener_ = animator->AddStateExitListener([self](const Engine::AnimatorStateInfo& state) {
    if (MyPageAppealPopupAnimationSmb* hook = self.get()) hook->OnStateExit(state);
  });
}

void MyPageAppealPopupAnimationSmb::OnDestroy() {
  if (Engine::Animator* animator = animator_.get()) animator->RemoveStateExitListener(listener_);
}

bool MyPageAppealPopupAnimationSmb::AttachedTo(const Engine::AnimatorStateInfo& state) const {
  return _states.empty() ||
         std::any_of(_states.begin(), _states.end(), [&](const std::string& name) { return state.IsName(name); });
}

void MyPageAppealPopupAnimationSmb::OnStateExit(const Engine::AnimatorStateInfo& state) {
  // With `_states` holding just "Hide", leaving a state named "Show" reports nothing, even if it
  // is tagged "open".
  if (!AttachedTo(state)) return;
  // Copied: the callback may replace itself (the popup closing sets the
  // next one).
  if (state.IsTag(kCloseTag)) {
    const std::function<void()> closed = OnClosedPopupCallback;
    if (closed) closed();
  } else if (state.IsTag(kOpenTag)) {
    const std::function<void()> opened = OnOpenedPopupCallback;
    if (opened) opened();
  }
}

}  // namespace Velmo::App
