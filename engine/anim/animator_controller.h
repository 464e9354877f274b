// The description of one animation controller, as its JSON asset gives it:
// named states with a length in seconds, whether they loop, the state that
// follows when a state that does not loop reaches its end, tags, and the
// events placed on their time line (a method name and an optional argument,
// delivered to the components of the animator's object); plus the
// transitions that a trigger starts, from one state or from any state.
//
//   {
//     "defaultState": "idle",
//     "states": [
//       {"name": "idle", "length": 0},
//       {"name": "show", "length": 0.5, "next": "idle", "tags": ["in"],
//        "events": [{"time": 0.5, "method": "AnimationEnd"}]}
//     ],
//     "transitions": [{"trigger": "show", "to": "show"}]
//   }
//
// A transition without "from" leaves any state. Transitions are instant.
// In place of a trigger a transition may name a bool parameter and the value
// that takes it ({"parameter": "IsOn", "value": true, "to": "on"}): it is taken
// at the start of a step while the parameter has that value, unless the
// animator is already in its target state.
// Read checks the whole description: a controller that reads is safe to run
// (every named state exists, every time is finite and within its state, a
// looping state has a length).
#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace Velmo::Engine {

struct AnimationEventData {
  double time = 0;  // seconds from the state's start
  std::string method;
  std::string argument;
};
BOOST_DESCRIBE_STRUCT(AnimationEventData, (), (time, method, argument))

struct AnimatorStateData {
  std::string name;
  double length = 0;  // seconds
  bool loop = false;
  std::string next;  // entered when a state that does not loop ends; empty: it holds its end
  std::vector<std::string> tags;
  std::vector<AnimationEventData> events;  // sorted by time once read
};
BOOST_DESCRIBE_STRUCT(AnimatorStateData, (), (name, length, loop, next, tags, events))

struct AnimatorTransitionData {
  std::string trigger;
  std::string from;  // empty: from any state
  std::string to;
  std::string parameter;  // a bool parameter: a condition in place of the trigger
  bool value = true;
};
BOOST_DESCRIBE_STRUCT(AnimatorTransitionData, (), (trigger, from, to, parameter, value))

struct AnimatorControllerData {
  std::string name;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransitionData> transitions;
};
BOOST_DESCRIBE_STRUCT(AnimatorControllerData, (), (name, defaultState, states, transitions))

enum class AnimatorControllerError { None, Malformed, Invalid, NotFound };

// A checked controller, shared by every animator that plays it.
class AnimatorController {
 public:
  static constexpr size_t kMaxStates = 1024;
  static constexpr size_t kMaxEventsPerState = 1024;
  static constexpr size_t kMaxTransitions = 4096;

  static Result<std::shared_ptr<const AnimatorController>, AnimatorControllerError> Read(std::string_view json);
  // The JSON text registered as a built-in resource under `path`.
  static Result<std::shared_ptr<const AnimatorController>, AnimatorControllerError> FromResources(
      const std::string& path);
  static Result<std::shared_ptr<const AnimatorController>, AnimatorControllerError> FromData(
      AnimatorControllerData data);

  const std::string& name() const { return data_.name; }
  const std::vector<AnimatorStateData>& states() const { return data_.states; }
  int defaultState() const { return defaultState_; }
  // -1 when there is no such state.
  int FindState(std::string_view name) const;
  // The successor of a state that ended, -1 for none.
  int NextOf(int state) const { return next_[static_cast<size_t>(state)]; }
  // The state a trigger leads to from `state`, -1 when none; transitions out
  // of that very state come before those from any state, each in file order.
  int TransitionFor(int state, std::string_view trigger) const;
  bool HasTrigger(std::string_view trigger) const;
  // The state a bool condition leads to from `state` with the parameters as
  // `read` gives them, -1 when none; a condition into `state` itself is
  // never taken.
  template <class Read>
  int ConditionFor(int state, Read&& read) const {
    int fromAny = -1;
    for (const Transition& t : transitions_) {
      if (t.parameter.empty() || t.to == state || read(t.parameter) != t.value) continue;
      if (t.from == state) return t.to;
      if (t.from < 0 && fromAny < 0) fromAny = t.to;
    }
    return fromAny;
  }

 private:
  struct Transition {
    std::string trigger;
    int from = -1;  // -1: any state
    int to = 0;
    std::string parameter;  // a bool condition in place of the trigger
    bool value = true;
  };

  AnimatorControllerData data_;
  int defaultState_ = 0;
  std::vector<int> next_;
  std::vector<Transition> transitions_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace Velmo::Engine
