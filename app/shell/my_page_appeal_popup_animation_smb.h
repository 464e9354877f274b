// The hook on the states of the home page's appeal popup animation: when
// the animator leaves one of the states it is attached to, a state tagged
// "close" reports the popup closed and one tagged "open" reports it
// opened; a missing callback is skipped, other states report nothing. It
// sits beside the animator on its object; the layout names the states it
// is attached to (none named: every state).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace Velmo::App {

class MyPageAppealPopupAnimationSmb : public Engine::ComponentBase<MyPageAppealPopupAnimationSmb> {
 public:
  static constexpr const char* kCloseTag = "close";
  static constexpr const char* kOpenTag = "open";

  std::function<void()> OnOpenedPopupCallback;
  std::function<void()> OnClosedPopupCallback;

  // The animator left a state.
  void OnStateExit(const Engine::AnimatorStateInfo& state);

  static void RegisterLayoutType();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool AttachedTo(const Engine::AnimatorStateInfo& state) const;

  std::vector<std::string> _states;
  Engine::Handle<Engine::Animator> animator_;
  int listener_ = 0;
};

}  // namespace Velmo::App
