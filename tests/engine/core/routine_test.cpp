/*
 * Exercises coroutines that belong to a component: when their steps run, what they can wait for,
 * and how they end. StartRoutine runs the first step at once, and later steps come as the harness
 * is stepped, so journals and flags show which frame a routine has reached. Awaiting another
 * routine yields true if it completed and false if it was cancelled. Stopping a routine, hiding or
 * destroying its owner, or an exception inside it all end in the Cancelled status.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/testing/frame_harness.h"
#include "engine/core/time.h"
#include "probes.h"

namespace Velmo::Engine {
namespace {

using Probes::Journal;

// Has no hooks of its own; it only gives routines a component to live on, and their life is tied
// to it.
class Owner : public Component {};

Owner* MakeOwner(const char* name = "owner") { return GameObject::Create(name)->AddComponent<Owner>(); }

// Waits n times: with n = 2, step0 runs inside StartRoutine, step1 in the first frame and done in
// the second.
Routine Steps(Journal& j, int n) {
  for (int i = 0; i < n; ++i) {
    j.push_back("step" + std::to_string(i));
    co_await NextFrame();
  }
  j.push_back("done");
}

TEST(Routine, FirstStepRunsInsideStartThenOneStepPerFrame) {
  Journal j;
  Testing::FrameHarness h;
  RoutineHandle r = MakeOwner()->StartRoutine(Steps(j, 2));
  EXPECT_EQ(j, (Journal{"step0"}));
  EXPECT_TRUE(r.IsRunning());
  h.Step();
  EXPECT_EQ(j, (Journal{"step0", "step1"}));
  h.Step();
  EXPECT_EQ(j.back(), "done");
  EXPECT_EQ(r.status(), RoutineStatus::Completed);
}

Routine WaitGame(bool& done, double s) {
  co_await WaitForSeconds(s);
  done = true;
}
Routine WaitReal(bool& done, double s) {
  co_await WaitForSecondsRealtime(s);
  done = true;
}

TEST(Routine, GameTimeFollowsTimeScaleAndRealTimeDoesNot) {
  Testing::FrameHarness h(0.1);
  Time::SetTimeScale(0.5);
  bool game = false, real = false;
  Owner* o = MakeOwner();
  o->StartRoutine(WaitGame(game, 0.3));
  o->StartRoutine(WaitReal(real, 0.3));
  // Three frames of 0.1 s make 0.3 s of real time, but at half speed only 0.15 s of game time.
  // Three more bring game time to 0.3 s.
  h.Step(3);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  h.Step(3);
  EXPECT_TRUE(game);
}

TEST(Routine, RealTimeCanMoveWithoutFrames) {
  Testing::FrameHarness h(0.1);
  bool real = false;
  MakeOwner()->StartRoutine(WaitReal(real, 5));
  // Moves the real clock by the full five seconds without a frame; the single step that follows
  // gives the routine its turn to notice.
  h.runtime().AdvanceRealTime(5);
  h.Step();
  EXPECT_TRUE(real);
}

Routine WaitFor(bool& flag, bool& done) {
  // The closure refers to the caller's variable through the reference parameter, so a change made
  // by the test between frames is seen at the next check.
  co_await WaitUntil([&] { return flag; });
  done = true;
}

TEST(Routine, WaitUntilChecksEachFrame) {
  Testing::FrameHarness h;
  bool flag = false, done = false;
  MakeOwner()->StartRoutine(WaitFor(flag, done));
  h.Step(3);
  EXPECT_FALSE(done);
  flag = true;
  h.Step();
  EXPECT_TRUE(done);
}

// The condition owns a share of the flag; named before the co_await, as
// WaitUntil asks, its share is released exactly once (a closure made in the
// co_await operand was released twice by g++ 12, freeing the flag early).
Routine WaitForShared(std::shared_ptr<bool> flag, bool& done) {
  const auto set = [flag] { return *flag; };
  co_await WaitUntil(set);
  done = true;
}

TEST(Routine, AConditionThatOwnsASharedFlagReleasesItsShareOnce) {
  Testing::FrameHarness h;
  auto flag = std::make_shared<bool>(false);
  bool done = false;
  MakeOwner()->StartRoutine(WaitForShared(flag, done));
  h.Step(2);
  EXPECT_EQ(flag.use_count(), 4) << "ours, the routine's parameter, its closure and the closure's copy it waits on";
  *flag = true;
  h.Step(2);
  EXPECT_TRUE(done);
  // Back to one share: the finished routine has released its parameter, its closure and the copy
  // it waited on.
  EXPECT_EQ(flag.use_count(), 1);
}

Routine Child(Journal& j) {
  j.push_back("child-start");
  co_await NextFrame();
  j.push_back("child-end");
}

Routine Parent(Journal& j) {
  j.push_back("parent-start");
  // The child's first step runs within this step of the parent, which is then suspended until the
  // child ends.
  bool completed = co_await Child(j);
  j.push_back(completed ? "parent-saw-complete" : "parent-saw-cancel");
}

TEST(Routine, AwaitingAChildRunsItAndResumesWhenItEnds) {
  Journal j;
  Testing::FrameHarness h;
  MakeOwner()->StartRoutine(Parent(j));
  EXPECT_EQ(j, (Journal{"parent-start", "child-start"}));
  h.Step();
  // The child's end and the parent's next step fall in the same frame; resuming the parent costs
  // no extra one.
  EXPECT_EQ(j, (Journal{"parent-start", "child-start", "child-end", "parent-saw-complete"}));
}

Routine Immediate(Journal& j) {
  j.push_back("immediate");
  // Makes this a coroutine even though it never waits, so it is over by the time the parent would
  // suspend.
  co_return;
}
Routine ParentOfImmediate(Journal& j) {
  bool completed = co_await Immediate(j);
  j.push_back(completed ? "same-step" : "cancelled");
}

TEST(Routine, ChildThatEndsInItsFirstStepDoesNotSuspendTheParent) {
  Journal j;
  Testing::FrameHarness h;
  MakeOwner()->StartRoutine(ParentOfImmediate(j));
  EXPECT_EQ(j, (Journal{"immediate", "same-step"}));
}

Routine Forever(Journal& j) {
  for (;;) {
    j.push_back("tick");
    co_await NextFrame();
  }
}

// Waits on a routine that was started separately and belongs to another owner, unlike Parent,
// which starts the child itself.
Routine AwaitHandle(RoutineHandle target, Journal& j) {
  bool completed = co_await target;
  j.push_back(completed ? "completed" : "cancelled");
}

TEST(Routine, StopByHandleEndsItAndAWaitingRoutineLearnsOfIt) {
  Journal j, w;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  RoutineHandle r = o->StartRoutine(Forever(j));
  // The watcher lives on its own object, so ending the watched routine does not end the one that
  // reports it.
  MakeOwner("watcher")->StartRoutine(AwaitHandle(r, w));
  h.Step();
  o->StopRoutine(r);
  EXPECT_EQ(r.status(), RoutineStatus::Cancelled);
  size_t ticks = j.size();
  h.Step(2);
  EXPECT_EQ(j.size(), ticks);
  EXPECT_EQ(w, (Journal{"cancelled"}));
}

TEST(Routine, OwnerDeathCancelsWhileAnotherRoutineAwaitsIt) {
  Journal j, w;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  RoutineHandle r = o->StartRoutine(Forever(j));
  MakeOwner("watcher")->StartRoutine(AwaitHandle(r, w));
  h.runtime().Destroy(o->gameObject());
  // The routine is cancelled inside Destroy, before any frame; the watcher has its answer after
  // the next step.
  EXPECT_FALSE(r.IsRunning());
  h.Step();
  EXPECT_EQ(w, (Journal{"cancelled"}));
  EXPECT_EQ(j.size(), 1u);
}

TEST(Routine, DeactivatingTheOwnerStopsItsRoutines) {
  Journal j;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  RoutineHandle r = o->StartRoutine(Forever(j));
  o->gameObject()->SetActive(false);
  EXPECT_EQ(r.status(), RoutineStatus::Cancelled);
  // And one cannot start on an inactive object.
  EXPECT_EQ(o->StartRoutine(Forever(j)).status(), RoutineStatus::Cancelled);
  // Only the tick from the first StartRoutine is there: the refused routine did not run even its
  // first step.
  EXPECT_EQ(j.size(), 1u);
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("routine failure");
}

TEST(Routine, ExceptionEndsTheRoutineAndIsLogged) {
  Journal j;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  RoutineHandle bad = o->StartRoutine(Throws());
  o->StartRoutine(Forever(j));
  h.Step(2);
  EXPECT_EQ(bad.status(), RoutineStatus::Cancelled);
  EXPECT_TRUE(h.ConsoleContains("routine failure"));
  // One tick inside StartRoutine and one in each of two frames make 3, so the other routine's
  // exception did not disturb this one.
  EXPECT_EQ(j.size(), 3u);
}

// Takes a pointer to the handle because the handle is assigned only when StartRoutine returns,
// after the first step has run. The wait at the top ensures it is set before it is read.
Routine StopsItself(Component* owner, RoutineHandle* self, Journal& j) {
  co_await NextFrame();
  owner->StopRoutine(*self);
  j.push_back("still-here");  // the step runs to its next wait
  co_await NextFrame();
  j.push_back("never");
}

TEST(Routine, RoutineStoppingItselfFinishesItsStep) {
  Journal j;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  RoutineHandle self;
  self = o->StartRoutine(StopsItself(o, &self, j));
  h.Step(3);
  EXPECT_EQ(j, (Journal{"still-here"}));
  EXPECT_EQ(self.status(), RoutineStatus::Cancelled);
}

Routine KillsOwner(Component* owner, Journal& j) {
  co_await NextFrame();
  // The owner must not be used after this call, but the routine itself runs on to its next wait,
  // where it ends.
  Runtime::Current().Destroy(owner->gameObject());
  j.push_back("after-kill");
  co_await NextFrame();
  j.push_back("never");
}

TEST(Routine, RoutineDestroyingItsOwnOwner) {
  Journal j;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  RoutineHandle r = o->StartRoutine(KillsOwner(o, j));
  h.Step(3);
  EXPECT_EQ(j, (Journal{"after-kill"}));
  EXPECT_EQ(r.status(), RoutineStatus::Cancelled);
}

Routine ParentOfForever(Journal& j) {
  co_await Forever(j);
  j.push_back("never");
}

TEST(Routine, StoppingAParentCancelsTheChildItAwaits) {
  Journal j;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  RoutineHandle p = o->StartRoutine(ParentOfForever(j));
  h.Step();
  // The awaited child counts as a routine of its own, so there are two; stopping the parent must
  // bring the count to zero.
  EXPECT_EQ(h.runtime().routines().RunningCount(), 2u);
  o->StopRoutine(p);
  EXPECT_EQ(h.runtime().routines().RunningCount(), 0u);
}

Routine EndOfFrame(Journal& j) {
  j.push_back("before");
  co_await WaitForEndOfFrame();
  j.push_back("end-of-frame");
}

class UpdateNoter : public Component {
 public:
  // Must be set before the first frame, since Update writes through it without a check for null.
  Journal* j = nullptr;

 protected:
  void Update() override { j->push_back("update"); }
};

TEST(Routine, EndOfFrameRunsAfterThisFramesUpdates) {
  Journal j;
  Testing::FrameHarness h;
  Owner* o = MakeOwner();
  o->gameObject()->AddComponent<UpdateNoter>()->j = &j;
  h.Step();  // Start happens here
  j.clear();
  // Started outside a frame: resumes at the end of the next frame.
  o->StartRoutine(EndOfFrame(j));
  h.Step();
  // The first entry is written inside StartRoutine, before the frame begins; the wait then lets
  // that frame's updates go first.
  EXPECT_EQ(j, (Journal{"before", "update", "end-of-frame"}));
}

}  // namespace
}  // namespace Velmo::Engine
