/*
 * Plays the states of a controller against a clock. A step takes at most one transition up front,
 * then moves time_ and tells the events passed to the receivers on the object. States are entered
 * through Enter, which tells the exit listeners first and counts the entry in entered_. Receivers
 * run in the middle of a step and may call back into the animator, so Deliver compares that count
 * and the step ends when it has changed.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_runner.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"

namespace Velmo::Engine {

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Members not listed take their defaults: registered_ is false, so the copy adds itself to the
// runner, and bools and exit listeners are not carried over.
Animator::Animator(const Animator& other)
    : ComponentBase<Animator>(other),
      controller(other.controller),
      controllerPath(other.controllerPath),
      speed(other.speed) {}

void Animator::SetController(AnimatorControllerRef c) {
  controller = std::move(c);
  // With current_ at -1, Enter tells no exit listener. On an inactive object it stays -1, and
  // OnEnable enters the default state later.
  current_ = -1;
  triggers_.clear();
  if (controller && gameObject() && gameObject()->activeInHierarchy()) Enter(controller->defaultState(), 0);
}

void Animator::Awake() {
  if (controller || controllerPath.empty()) return;
  auto read = AnimatorController::FromResources(controllerPath);
  if (!read) {
    Console::Warning("Animator on " + (gameObject() ? gameObject()->name() : std::string()) + ": " + read.message());
    return;
  }
  controller = std::move(*read);
}

void Animator::OnEnable() {
  if (forget_ || current_ < 0) {
    current_ = -1;
    triggers_.clear();
    if (controller) Enter(controller->defaultState(), 0);
  }
  forget_ = false;
  // The runner clears registered_ when it drops the animator in its own step, so disabling and
  // enabling between two steps does not add it twice.
  if (!registered_) {
    registered_ = true;
    AnimatorRunner::Current().Add(this);
  }
}

// An object still active means that just the component was disabled, so the state is kept for the
// next enable.
void Animator::OnDisable() { forget_ = !gameObject() || !gameObject()->activeInHierarchy(); }

void Animator::SetTrigger(std::string_view trigger) {
  if (!controller || !gameObject() || !gameObject()->activeInHierarchy()) return;
  if (!controller->HasTrigger(trigger) || IsTriggerSet(trigger)) return;
  triggers_.emplace_back(trigger);
}

void Animator::SetBool(std::string_view name, bool value) {
  for (auto& [key, held] : bools_)
    if (key == name) {
      held = value;
      return;
    }
  bools_.emplace_back(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
  for (const auto& [key, held] : bools_)
    if (key == name) return held;
  return false;
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(triggers_, trigger); }

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  if (!controller || !gameObject() || !gameObject()->activeInHierarchy()) return false;
  const std::string_view prefix = kLayerPrefix;
  // The prefix is cut off when the whole text names no state: "Base Layer.show" finds "show", yet
  // a state really named with the prefix wins.
  if (state.starts_with(prefix) && controller->FindState(state) < 0) state.remove_prefix(prefix.size());
  const int index = controller->FindState(state);
  if (index < 0) return false;
  const double t = std::isfinite(normalizedTime) ? std::clamp(static_cast<double>(normalizedTime), 0.0, 1.0) : 0.0;
  Enter(index, t * controller->states()[static_cast<size_t>(index)].length);
  // Otherwise the next OnEnable would replace the state chosen here with the default one.
  forget_ = false;
  return true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!controller || current_ < 0) return info;
  const AnimatorStateData& s = controller->states()[static_cast<size_t>(current_)];
  info.name = s.name;
  info.fullPath = kLayerPrefix + s.name;
  info.length = s.length;
  info.loop = s.loop;
  info.tags = s.tags;
  // A state of length 0 has no fraction to give: it reads 0 until its first step and 1 after it.
  info.normalizedTime = s.length > 0 ? time_ / s.length : (held_ || !fresh_ ? 1.0 : 0.0);
  return info;
}

int Animator::AddStateExitListener(StateExitListener listener) {
  const int id = nextListener_++;
  exitListeners_.push_back({id, std::move(listener)});
  return id;
}

void Animator::RemoveStateExitListener(int id) {
  std::erase_if(exitListeners_, [id](const Listener& l) { return l.id == id; });
}

void Animator::Leave() {
  if (current_ < 0 || exitListeners_.empty()) return;
  const AnimatorStateInfo left = GetCurrentAnimatorStateInfo();
  auto listeners = exitListeners_;  // a listener may remove itself
  for (const Listener& l : listeners) Runtime::Guard([&] { l.fn(left); });
}

// Leave comes first, as it reads the state being left from current_ and time_. The count also goes
// up when a state is entered again, so a restart is noticed too.
void Animator::Enter(int state, double time) {
  Leave();
  current_ = state;
  time_ = time;
  fresh_ = true;
  held_ = false;
  ++entered_;
}

void Animator::TakeTrigger() {
  // Triggers are tried in the order set; one with no transition from here stays pending. Bool
  // conditions are asked when no trigger led on.
  for (size_t i = 0; i < triggers_.size(); ++i) {
    const int to = controller->TransitionFor(current_, triggers_[i]);
    if (to < 0) continue;
    triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
    Enter(to, 0);
    return;
  }
  const int to = controller->ConditionFor(current_, [this](const std::string& name) { return GetBool(name); });
  if (to >= 0) Enter(to, 0);
}

void Animator::Fire(const AnimationEventData& event) {
  bool received = false;
  for (IAnimationEventReceiver* r : gameObject()->GetComponents<IAnimationEventReceiver>()) {
    auto* c = dynamic_cast<Component*>(r);
    if (c && !c->IsAlive()) continue;
    // The call stands before the "or", so a later receiver is still told after an earlier one has
    // answered true.
    Runtime::Guard([&] { received = r->OnAnimationEvent(event.method, event.argument) || received; });
  }
  if (!received) {
    ++unreceived_;
    Console::Warning("animation event " + event.method + " of " + gameObject()->name() + " has no receiver");
  }
}

bool Animator::Deliver(double from, double to) {
  const uint64_t entered = entered_;
  // An event at `from` was told by the step before, unless the state is fresh. Steps 0 to 0.2 and
  // 0.2 to 0.5 tell an event at 0.2 once, in the first.
  const bool inclusive = fresh_;
  fresh_ = false;
  const auto& events = controller->states()[static_cast<size_t>(current_)].events;
  for (const AnimationEventData& e : events) {
    // Relies on the events being sorted by time, which FromData sees to.
    if (e.time > to) break;
    if (e.time < from || (!inclusive && e.time == from)) continue;
    Fire(e);
    // A receiver may have moved the animator on, or ended it.
    if (!IsAlive() || entered_ != entered || !controller) return false;
  }
  return true;
}

void Animator::Advance(double deltaSeconds) {
  if (!controller || current_ < 0) return;
  TakeTrigger();
  double d = deltaSeconds * static_cast<double>(speed);
  // A zero step still goes on, so events at the entry point are told even at speed 0.
  if (!(d > 0) || !std::isfinite(d)) d = 0;
  const uint64_t entered = entered_;
  const AnimatorStateData& s = controller->states()[static_cast<size_t>(current_)];
  if (s.loop) {
    double t = time_ + d;
    for (int loops = 0; t >= s.length; ++loops) {
      if (loops == kMaxLoopsPerStep) {
        // With length 1 and t at 20.25 from time 0, sixteen passes leave 4.25, and the remainder
        // 0.25 is where the clock lands.
        t = std::fmod(t, s.length);
        break;
      }
      // On false, time_ may already belong to a newly entered state and must not be written.
      if (!Deliver(time_, s.length)) return;
      t -= s.length;
      time_ = 0;
      // Makes the next pass include its events at time 0.
      fresh_ = true;
    }
    if (!Deliver(time_, t)) return;
    time_ = t;
    return;
  }
  if (held_) return;
  const double t = std::min(time_ + d, s.length);
  if (!Deliver(time_, t)) return;
  time_ = t;
  if (entered_ != entered || t < s.length) return;
  held_ = true;
  const int next = controller->NextOf(current_);
  if (next >= 0) Enter(next, 0);
}

}  // namespace Velmo::Engine
