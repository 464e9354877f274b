/*
 * Ties a component's enabled flag and routines to the current runtime, and skips the runtime calls
 * when there is none.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Velmo::Engine {

// Whether the class has per-frame work is the same for the copy.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), noFrameWork_(other.noFrameWork_) {}

Component::~Component() = default;

void Component::Update() { noFrameWork_ = true; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the runtime is told, so that it finds the new value; a destroyed or unattached
  // component changes its flag without telling it.
  enabled_ = enabled;
  if (IsAlive() && gameObject_ && Runtime::HasCurrent()) Runtime::Current().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy() || !Runtime::HasCurrent()) {
    // Like a routine cancelled before its first step.
    auto state = std::make_shared<RoutineState>();
    // The caller gets a handle with a real state to query, and the routine's body isn't handed to
    // the scheduler.
    state->status = RoutineStatus::Cancelled;
    return RoutineHandle(state);
  }
  // Started under this component's id, the same key StopAllRoutines cancels by.
  return Runtime::Current().routines().Start(std::move(routine), Id());
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (Runtime::HasCurrent()) Runtime::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Runtime::HasCurrent()) Runtime::Current().routines().CancelOwnedBy(Id());
}

}  // namespace Velmo::Engine
