/*
 * Owns the coroutine frames of started routines in a vector of reusable slots and resumes each one
 * when its wait is over. Start runs the first step at once; later steps come from StepRoutinePhase
 * for frame, time and condition waits, and from StepEndOfFrame for end-of-frame waits. Finish
 * destroys an ended routine's frame, queues its waiters for RunReady and cancels its children.
 * Since a resumed routine can start or end others, slots may move or change hands, so queued work
 * pairs an index with a RoutineState and goes through Lookup first.
 */
#include "engine/core/routine_scheduler.h"

#include <string>

#include "engine/core/console.h"
#include "engine/core/frame_time.h"

namespace Velmo::Engine {

RoutineScheduler::~RoutineScheduler() { CancelAll(); }

uint64_t RoutineScheduler::frame() const { return time_.frameCount; }
double RoutineScheduler::gameTime() const { return time_.time; }
double RoutineScheduler::realTime() const { return time_.realtimeSinceStartup; }

RoutineHandle RoutineScheduler::Start(Routine routine, ObjectId owner, std::shared_ptr<RoutineState> parent) {
  auto state = std::make_shared<RoutineState>();
  Routine::CoroHandle coro = routine.Release();
  if (!coro) {
    // An empty routine has nothing to run and takes no slot; awaiting its handle gives true at
    // once.
    state->status = RoutineStatus::Completed;
    return RoutineHandle(state);
  }
  size_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = entries_.size();
    entries_.emplace_back();
  }
  Entry& e = entries_[index];
  e = Entry{};
  e.coro = coro;
  e.owner = owner;
  e.state = state;
  e.parent = std::move(parent);
  // Filled in before the first step, because the awaiters read the scheduler, entry, owner and
  // self from the promise.
  auto& p = coro.promise();
  p.scheduler = this;
  p.entry = index;
  p.owner = owner;
  p.self = state;
  state->status = RoutineStatus::Running;
  state->entry = index;
  ++running_;
  Resume(index);  // the first step runs inside the start call
  return RoutineHandle(state);
}

// Comparing the state rejects a slot that has since gone to another routine. The pointer holds
// only until entries_ grows.
RoutineScheduler::Entry* RoutineScheduler::Lookup(size_t index, const std::shared_ptr<RoutineState>& state) {
  if (index >= entries_.size()) return nullptr;
  Entry& e = entries_[index];
  return e.coro && e.state == state ? &e : nullptr;
}

void RoutineScheduler::Resume(size_t index) {
  {
    Entry& e = entries_[index];
    // While this is set, Cancel only leaves a request, since a frame must not be destroyed while
    // its code is running.
    e.resuming = true;
    e.ready = false;
    e.coro.promise().wait = WaitKind::None;
  }
  Routine::CoroHandle coro = entries_[index].coro;
  coro.resume();
  // The step may have started routines (entries_ may have moved) or
  // cancelled this one.
  Entry& e = entries_[index];
  e.resuming = false;
  auto& p = coro.promise();
  // The order decides the outcome: a routine that was cancelled during its last step ends as
  // Cancelled even though it ran to its end.
  if (p.failed) {
    Console::Error("Routine ended by an exception: " + p.failure);
    Finish(index, RoutineStatus::Cancelled);
  } else if (e.cancelRequested) {
    Finish(index, RoutineStatus::Cancelled);
  } else if (coro.done()) {
    Finish(index, RoutineStatus::Completed);
  }
}

void RoutineScheduler::Finish(size_t index, RoutineStatus status) {
  Entry taken = std::move(entries_[index]);
  entries_[index] = Entry{};
  free_.push_back(index);
  --running_;
  // Set before any waiter runs, because await_resume takes its answer from this status.
  taken.state->status = status;
  taken.state->entry = SIZE_MAX;
  // Destroying the frame runs destructors of the routine's locals, which may
  // call back into the scheduler; the entry is already gone by then.
  taken.coro.destroy();

  for (auto& waiter : taken.waiters) {
    // This waiter has itself ended in the meantime.
    if (waiter->entry == SIZE_MAX) continue;
    Entry* w = Lookup(waiter->entry, waiter);
    if (!w) continue;
    w->ready = true;
    // Queued rather than resumed here, so a chain of awaiting routines does not nest resumes on
    // the stack.
    ready_.emplace_back(waiter->entry, waiter);
  }
  // Children started by co_await die with their parent.
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Each cancelled child goes through Finish in turn, which reaches the grandchildren. Routines
    // started without a parent hold null and never match.
    if (entries_[i].coro && entries_[i].parent == taken.state) Cancel(i);
  }
}

void RoutineScheduler::Cancel(size_t index) {
  Entry& e = entries_[index];
  if (!e.coro) return;
  // Happens when a step stops its own routine, or one further up the chain of nested starts;
  // Resume finishes it once the step returns.
  if (e.resuming) {
    e.cancelRequested = true;
    return;
  }
  Finish(index, RoutineStatus::Cancelled);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  const auto& state = handle.state();
  if (!state || state->status != RoutineStatus::Running) return;
  if (Lookup(state->entry, state)) Cancel(state->entry);
}

void RoutineScheduler::CancelOwnedBy(ObjectId owner) {
  if (running_ == 0) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].coro && entries_[i].owner == owner) Cancel(i);
  }
}

void RoutineScheduler::CancelAll() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].coro) Cancel(i);
  }
  // Cancelling queued the waiters of each ended routine, and those waiters were cancelled as well.
  ready_.clear();
}

void RoutineScheduler::AddWaiter(const std::shared_ptr<RoutineState>& target, size_t waiterEntry) {
  if (!target || target->entry == SIZE_MAX) return;
  Entry* t = Lookup(target->entry, target);
  if (!t || waiterEntry >= entries_.size()) return;
  // Keeps the waiter's state rather than its index, so Finish can tell when the waiter is gone.
  t->waiters.push_back(entries_[waiterEntry].state);
}

size_t RoutineScheduler::TimedWaitCount() const {
  if (running_ == 0) return 0;
  size_t count = 0;
  for (const Entry& e : entries_) {
    if (!e.coro || e.cancelRequested) continue;
    const WaitKind wait = e.coro.promise().wait;
    count += wait == WaitKind::GameTime || wait == WaitKind::RealTime ? 1 : 0;
  }
  return count;
}

// A wait begun in frame 10 is refused while frameCount is 10 and first looked at in frame 11, so
// even WaitForSeconds(0) gives up the rest of its frame.
bool RoutineScheduler::WaitSatisfied(Entry& e) {
  auto& p = e.coro.promise();
  // Every wait lasts at least until the next frame's routine phase.
  if (time_.frameCount <= p.suspendFrame) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return time_.time >= p.until;
    case WaitKind::RealTime: return time_.realtimeSinceStartup >= p.until;
    case WaitKind::Condition: try { return !p.condition || p.condition();
      } catch (const std::exception& ex) {
        Console::Error(std::string("Routine wait condition threw: ") + ex.what());
        // StepRoutinePhase sees the request right after this returns false and finishes the
        // routine as cancelled.
        e.cancelRequested = true;
        return false;
      }
    case WaitKind::EndOfFrame:
    // These two are never resumed from here: StepEndOfFrame takes the first, RunReady the second.
    case WaitKind::Routine: return false;
  }
  return false;
}

void RoutineScheduler::RunReady() {
  // Bounded: each pass only takes what is queued when it begins.
  for (int pass = 0; pass < 64 && !ready_.empty(); ++pass) {
    // Resuming can queue more. If A awaits B and B awaits C, the end of C resumes B in one pass
    // and the end of B resumes A in the next, within the same phase. What is left after 64 passes
    // stays queued for the next phase.
    auto batch = std::move(ready_);
    ready_.clear();
    for (auto& [index, state] : batch) {
      Entry* e = Lookup(index, state);
      if (e && e->ready && !e->resuming) Resume(index);
    }
  }
}

void RoutineScheduler::StepRoutinePhase() {
  if (running_ == 0 && ready_.empty()) return;  // a frame without routines walks nothing
  // A copy, because steps change entries_; routines started during the walk are not in it, and
  // ended ones fail Lookup.
  std::vector<std::pair<size_t, std::shared_ptr<RoutineState>>> snapshot;
  snapshot.reserve(running_);
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].coro) snapshot.emplace_back(i, entries_[i].state);
  }
  for (auto& [index, state] : snapshot) {
    Entry* e = Lookup(index, state);
    if (!e || e->resuming) continue;
    if (WaitSatisfied(*e)) {
      Resume(index);
    } else if (e->cancelRequested) {
      Finish(index, RoutineStatus::Cancelled);
    }
  }
  RunReady();
}

void RoutineScheduler::StepEndOfFrame() {
  if (running_ == 0 && ready_.empty()) return;
  std::vector<std::pair<size_t, std::shared_ptr<RoutineState>>> waiting;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Collected before any is resumed, so a routine that loops on WaitForEndOfFrame runs once here
    // and waits for the next call.
    if (entries_[i].coro && entries_[i].coro.promise().wait == WaitKind::EndOfFrame)
      waiting.emplace_back(i, entries_[i].state);
  }
  for (auto& [index, state] : waiting) {
    Entry* e = Lookup(index, state);
    if (e && !e->resuming && e->coro.promise().wait == WaitKind::EndOfFrame) Resume(index);
  }
  // Routines that awaited one ending just now go on in this same frame.
  RunReady();
}

}  // namespace Velmo::Engine
