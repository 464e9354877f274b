// Runs the routines of the runtime: starts them (first step at once),
// resumes them in the routine phase and at the end of the frame, and
// cancels them with their owner. Owned by the Runtime.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object_registry.h"
#include "engine/core/routine.h"

namespace Velmo::Engine {

struct FrameTime;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // `parent` ties a child started by co_await to the routine awaiting it:
  // cancelling the parent cancels the child.
  RoutineHandle Start(Routine routine, ObjectId owner, std::shared_ptr<RoutineState> parent = {});
  void Stop(const RoutineHandle& handle);
  void CancelOwnedBy(ObjectId owner);
  void CancelAll();

  void StepRoutinePhase();
  void StepEndOfFrame();

  size_t RunningCount() const { return running_; }
  // The routines waiting out a span of game or real time: a delay, a timer,
  // a timed step of an opening. What waits for a frame, a condition or
  // another routine is not counted, since it may wait on the player.
  size_t TimedWaitCount() const;
  uint64_t frame() const;
  double gameTime() const;
  double realTime() const;

  // Called from the awaiters.
  void AddWaiter(const std::shared_ptr<RoutineState>& target, size_t waiterEntry);

 private:
  struct Entry {
    Routine::CoroHandle coro;
    ObjectId owner;
    std::shared_ptr<RoutineState> state;
    std::shared_ptr<RoutineState> parent;
    std::vector<std::shared_ptr<RoutineState>> waiters;
    bool resuming = false;
    bool cancelRequested = false;
    bool ready = false;  // an awaited routine has ended
  };

  void Resume(size_t index);
  void Finish(size_t index, RoutineStatus status);
  void Cancel(size_t index);
  bool WaitSatisfied(Entry& e);
  void RunReady();
  Entry* Lookup(size_t index, const std::shared_ptr<RoutineState>& state);

  const FrameTime& time_;
  std::vector<Entry> entries_;
  std::vector<size_t> free_;
  std::vector<std::pair<size_t, std::shared_ptr<RoutineState>>> ready_;
  size_t running_ = 0;
};

}  // namespace Velmo::Engine
