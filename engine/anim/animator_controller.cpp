/*
 * Builds a checked controller from JSON text or records and answers look-ups by name and trigger.
 * FromResources hands its text to Read, and Read hands its records to FromData, which checks them
 * and then turns state names into indices. An index is a position in data_.states, so the states
 * must keep their order afterwards; the animator uses these indices without a range check.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/resources.h"
#include "engine/json/record_mapper.h"

namespace Velmo::Engine {

namespace {

using ReadOutcome = Result<AnimatorControllerRef, AnimatorControllerError>;

ReadOutcome Invalid(std::string message) {
  return ReadOutcome::Fail(AnimatorControllerError::Invalid, std::move(message));
}

bool Finite(double value) { return std::isfinite(value); }

}  // namespace

ReadOutcome AnimatorController::Read(std::string_view json) {
  AnimatorControllerData data;
  Json::ReadResult read = Json::Read(json, data);
  if (!read) return ReadOutcome::Fail(AnimatorControllerError::Malformed, read.Text());
  return FromData(std::move(data));
}

ReadOutcome AnimatorController::FromResources(const std::string& path) {
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) return ReadOutcome::Fail(AnimatorControllerError::NotFound, "no animator controller at " + path);
  ReadOutcome read = Read(*text);
  // The kind of error is kept and the path put in front, so the message tells which asset failed.
  if (!read) return ReadOutcome::Fail(read.error(), path + ": " + read.message());
  return read;
}

ReadOutcome AnimatorController::FromData(AnimatorControllerData data) {
  if (data.states.empty()) return Invalid("a controller needs a state");
  if (data.states.size() > kMaxStates) return Invalid("too many states");
  if (data.transitions.size() > kMaxTransitions) return Invalid("too many transitions");

  auto controller = std::make_shared<AnimatorController>();
  std::set<std::string_view> names;
  for (const AnimatorStateData& state : data.states) {
    const std::string where = "state \"" + state.name + "\": ";
    if (state.name.empty()) return Invalid("a state has no name");
    if (!names.insert(state.name).second) return Invalid(where + "named twice");
    if (!Finite(state.length) || state.length < 0) return Invalid(where + "length must be finite and not negative");
    // Advance takes the length off the clock once per pass and uses it as the divisor of fmod, so
    // it cannot be 0.
    if (state.loop && state.length <= 0) return Invalid(where + "a looping state needs a length");
    if (state.events.size() > kMaxEventsPerState) return Invalid(where + "too many events");
    for (const AnimationEventData& event : state.events) {
      // Both ends are allowed: in a state of length 0.5 an event at 0.5 passes and one at 0.6 is
      // refused.
      if (!Finite(event.time) || event.time < 0 || event.time > state.length)
        return Invalid(where + "event time outside the state");
      if (event.method.empty()) return Invalid(where + "an event names no method");
    }
  }
  controller->data_ = std::move(data);
  AnimatorController& c = *controller;
  // Deliver stops at the first event beyond its range, so order matters. The stable sort keeps
  // events of equal time in file order.
  for (AnimatorStateData& state : c.data_.states)
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });

  // When left empty, defaultState_ stays 0, which exists because an empty state list was refused
  // above.
  if (!c.data_.defaultState.empty()) {
    c.defaultState_ = c.FindState(c.data_.defaultState);
    if (c.defaultState_ < 0) return Invalid("no default state \"" + c.data_.defaultState + "\"");
  }
  for (const AnimatorStateData& state : c.data_.states) {
    int next = -1;
    if (!state.next.empty()) {
      next = c.FindState(state.next);
      if (next < 0) return Invalid("state \"" + state.name + "\": no next state \"" + state.next + "\"");
    }
    // One entry per state, in the same order, as NextOf indexes it directly. States "idle" and
    // "show", with "show" going on to "idle", give -1 and 0.
    c.next_.push_back(next);
  }
  for (const AnimatorTransitionData& t : c.data_.transitions) {
    // Equal means both empty or both given; exactly one of the two must be named.
    if (t.trigger.empty() == t.parameter.empty()) return Invalid("a transition names no trigger (or also a parameter)");
    const std::string& label = t.trigger.empty() ? t.parameter : t.trigger;
    Transition transition{t.trigger, -1, c.FindState(t.to), t.parameter, t.value};
    if (transition.to < 0) return Invalid("transition \"" + label + "\": no state \"" + t.to + "\"");
    if (!t.from.empty()) {
      transition.from = c.FindState(t.from);
      // An unknown name has to fail here, since the -1 left in `from` would mean any state.
      if (transition.from < 0) return Invalid("transition \"" + label + "\": no state \"" + t.from + "\"");
    }
    c.transitions_.push_back(std::move(transition));
  }
  return AnimatorControllerRef(std::move(controller));
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < data_.states.size(); ++i)
    if (data_.states[i].name == name) return static_cast<int>(i);
  return -1;
}

// A transition out of `state` wins even when listed later: with any state to 2 followed by 1 to 3,
// state 1 gives 3 and state 0 gives 2. The result may be `state` itself, which restarts it.
int AnimatorController::TransitionFor(int state, std::string_view trigger) const {
  int fromAny = -1;
  for (const Transition& t : transitions_) {
    if (t.trigger.empty() || t.trigger != trigger) continue;
    if (t.from == state) return t.to;
    if (t.from < 0 && fromAny < 0) fromAny = t.to;
  }
  return fromAny;
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
  return std::any_of(transitions_.begin(), transitions_.end(),
                     [&](const Transition& t) { return !t.trigger.empty() && t.trigger == trigger; });
}

}  // namespace Velmo::Engine
