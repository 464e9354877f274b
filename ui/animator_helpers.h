// Small helpers over the animator: whether a state plays, a trigger setter
// that layouts bind to UI events, and the jumping badge.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace Velmo::UI {

struct AnimatorExtensions {
  // On layer 0: during a transition, whether the state being entered has
  // that name; otherwise whether the current state has it.
  static bool IsPlaying(const Engine::Animator& animator, std::string_view stateName);
};

class AnimatorTriggerSetter : public Engine::ComponentBase<AnimatorTriggerSetter> {
 public:
  Engine::Handle<Engine::Animator> _animator;

  void SetTrigger(const std::string& trigger);
  void RemapReferences(const Engine::ReferenceMap& map) override { _animator.Remap(map); }
};

// A badge that jumps: its animator's state "jump", played when the
// component first runs unless it was stopped before.
class BadgeAnimation : public Engine::ComponentBase<BadgeAnimation> {
 public:
  static constexpr const char* kJumpState = "jump";

  Engine::Handle<Engine::Animator> _animator;
  bool _autoPlayAnimation = true;

  void Play();
  void Stop();
  void RemapReferences(const Engine::ReferenceMap& map) override { _animator.Remap(map); }

 protected:
  void Start() override;
};

}  // namespace Velmo::UI
