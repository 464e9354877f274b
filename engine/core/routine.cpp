/*
 * Each awaitable notes in the waiting coroutine's promise what it waits for, and the scheduler
 * reads those notes to decide when to resume it. Suspend stamps the kind and the current frame;
 * timed waits add a deadline, and waits on a routine also register with the scheduler as its
 * waiter. Where await_suspend returns false, the coroutine goes straight on without giving up
 * control.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/routine_scheduler.h"

namespace Velmo::Engine {

void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    // Rethrown only to learn its type; the text stays in the promise, where the scheduler reads it
    // before destroying the frame.
    throw;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (h_) h_.destroy();
    h_ = std::exchange(other.h_, {});
  }
  return *this;
}

Routine::~Routine() {
  // A routine that was made but never started owns its frame.
  if (h_) h_.destroy();
}

namespace {
void Suspend(Routine::CoroHandle h, WaitKind kind) {
  auto& p = h.promise();
  p.wait = kind;
  p.suspendFrame = p.scheduler ? p.scheduler->frame() : 0;
}
}  // namespace

void NextFrame::await_suspend(Routine::CoroHandle h) const noexcept { Suspend(h, WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::CoroHandle h) const noexcept {
  Suspend(h, WaitKind::GameTime);
  auto& p = h.promise();
  // The deadline is absolute: 0.5 seconds asked at game time 10 gives 10.5.
  p.until = (p.scheduler ? p.scheduler->gameTime() : 0) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::CoroHandle h) const noexcept {
  Suspend(h, WaitKind::RealTime);
  auto& p = h.promise();
  p.until = (p.scheduler ? p.scheduler->realTime() : 0) + seconds;
}

void WaitUntil::await_suspend(Routine::CoroHandle h) {
  Suspend(h, WaitKind::Condition);
  h.promise().condition = std::move(condition);
}

void WaitForEndOfFrame::await_suspend(Routine::CoroHandle h) const noexcept { Suspend(h, WaitKind::EndOfFrame); }

RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{state_}; }

bool RoutineHandle::Awaiter::await_ready() {
  // A target that is not running would never wake a waiter, so its outcome is settled here; an
  // empty handle gives false.
  if (!target || target->status != RoutineStatus::Running) {
    ready = true;
    result = target && target->status == RoutineStatus::Completed;
  }
  return ready;
}

bool RoutineHandle::Awaiter::await_suspend(Routine::CoroHandle h) {
  auto& p = h.promise();
  if (!p.scheduler) return false;
  Suspend(h, WaitKind::Routine);
  p.awaited = target;
  p.scheduler->AddWaiter(target, p.entry);
  return true;
}

bool RoutineHandle::Awaiter::await_resume() const {
  if (ready) return result;
  return target->status == RoutineStatus::Completed;
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), {}, {}}; }

bool Routine::Awaiter::await_suspend(Routine::CoroHandle h) {
  parent = h;
  auto& p = h.promise();
  if (!p.scheduler) {
    target = std::make_shared<RoutineState>();
    // Without a scheduler the child cannot run; this status makes await_resume give false.
    target->status = RoutineStatus::Cancelled;
    return false;
  }
  RoutineScheduler* scheduler = p.scheduler;
  // Passing p.self as the parent is what makes the child end with this routine.
  RoutineHandle started = scheduler->Start(std::move(child), p.owner, p.self);
  target = started.state();
  // Its waiters were already dealt with when it finished, so registering now would leave the
  // parent asleep.
  if (target->status != RoutineStatus::Running) return false;  // ended in its first step
  Suspend(h, WaitKind::Routine);
  p.awaited = target;
  scheduler->AddWaiter(target, p.entry);
  return true;
}

bool Routine::Awaiter::await_resume() const { return target && target->status == RoutineStatus::Completed; }

}  // namespace Velmo::Engine
