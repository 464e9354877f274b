// The animator: plays one animation controller on its object, on game time
// scaled by its speed. It enters the controller's default state whenever
// its object becomes active, steps in the frame's Late phase (AnimatorRunner),
// takes a pending trigger's transition at the start of a step, and delivers
// the events on a state's time line to the components of its object that
// receive animation events (IAnimationEventReceiver), each once as the
// state's clock passes it. A state that does not loop holds its end or goes
// on to its next state; one that loops starts over.
//
// Disabling the component pauses it where it is; enabling it again goes on
// from there. Leaving the active hierarchy forgets the state and the
// pending triggers, as the platform's animator does: a trigger set while the
// object is inactive has no effect. Playing a state at normalised time 1
// puts it at its end, and the events placed at the end are delivered in the
// next step.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace Velmo::Engine {

// A component that takes animation events by method name ("AnimationEnd",
// "PlaySe"). Answers whether it knows the method.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(std::string_view method, std::string_view argument) = 0;
};

struct AnimatorStateInfo {
  std::string name;
  std::string fullPath;  // "Base Layer." + name
  double length = 0;
  double normalizedTime = 0;  // 1 at the end; grows past 1 for a looping state
  bool loop = false;
  std::vector<std::string> tags;

  bool IsName(std::string_view n) const { return n == name || n == fullPath; }
  bool IsTag(std::string_view tag) const;
};

class Animator : public ComponentBase<Animator> {
 public:
  static constexpr const char* kLayerPrefix = "Base Layer.";
  // Bound on the loops of a looping state taken in one step; a frame that
  // comes very late skips the rest.
  static constexpr int kMaxLoopsPerStep = 16;

  Animator() = default;
  Animator(const Animator& other);  // the settings, not the playback
  Animator& operator=(const Animator&) = delete;

  // The controller, given in code or by a built-in resource path that the
  // animator reads when it first comes to life.
  AnimatorControllerRef controller;
  std::string controllerPath;
  float speed = 1.0f;

  void SetController(AnimatorControllerRef c);

  // Triggers: a trigger stays set until a transition takes it or it is
  // reset. An unknown trigger is ignored.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  // Bool parameters: they stay as set, also while the object is inactive,
  // and take the transitions that name them at the start of a step. An
  // unset parameter reads false.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // Jumps to a state (by name or full path) at a normalised time in [0, 1].
  // False when there is no such state or no controller.
  bool Play(std::string_view state, float normalizedTime = 0);

  bool hasState() const { return current_ >= 0; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Transitions are instant, so none is ever running.
  bool IsInTransition(int /*layer*/ = 0) const { return false; }

  // Told the state that was left, each time a state is left.
  using StateExitListener = std::function<void(const AnimatorStateInfo&)>;
  int AddStateExitListener(StateExitListener listener);
  void RemoveStateExitListener(int id);

  // One step of `deltaSeconds` of game time (the runner calls it).
  void Advance(double deltaSeconds);

  // Events delivered with no receiver on the object (a warning each).
  int unreceivedEvents() const { return unreceived_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Enter(int state, double time);
  void Leave();
  // Delivers the events of the current state in [from, to] (from excluded
  // unless the state was just entered).
  // False when a receiver moved the animator to another state or ended it.
  bool Deliver(double from, double to);
  void Fire(const AnimationEventData& event);
  void TakeTrigger();

  int current_ = -1;
  double time_ = 0;                    // seconds into the current state
  bool fresh_ = false;                 // entered since its last step
  bool held_ = false;                  // a state that does not loop, at its end
  bool forget_ = true;                 // enter the default state at the next enable
  std::vector<std::string> triggers_;  // pending, in order set
  std::vector<std::pair<std::string, bool>> bools_;
  struct Listener {
    int id;
    StateExitListener fn;
  };
  std::vector<Listener> exitListeners_;
  int nextListener_ = 1;
  int unreceived_ = 0;
  uint64_t entered_ = 0;  // counts state entries
  bool registered_ = false;
  friend class AnimatorRunner;
};

}  // namespace Velmo::Engine
