/*
 * Pins the timing rules of delayed calls and of step queues. The delay tests advance frames by
 * hand and count how often a callback ran, so nothing depends on real time. A countdown adds the
 * current frame's length as soon as it is created, and its callback comes one step after the sum
 * has passed the wait. The queue tests need no frames: a fake step keeps the callback it was
 * handed, and the test ends the step by calling done().
 */
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "framework/game/action_controller.h"
#include "framework/game/queue_scheduler.h"
#include "framework/game/timer_manager.h"

namespace Velmo::Game {
namespace {

class DelayTest : public ::testing::Test {
 protected:
  Engine::Testing::FrameHarness h{0.1};
  // Countdowns add the last frame's length at creation, so this step has to come before a test
  // builds one.
  void SetUp() override { h.Step(); }  // a frame of 0.1 s has happened
};

TEST_F(DelayTest, ZeroWaitRunsInsideTheConstructor) {
  int fired = 0;
  ActionController c([&] { ++fired; }, 0);
  EXPECT_EQ(fired, 1);
  // A negative wait counts as none: the callback has run before the constructor returns.
  ActionController d([&] { ++fired; }, -1);
  EXPECT_EQ(fired, 2);
}

TEST_F(DelayTest, QuarterSecondAtTenthSecondFramesFiresOnTheThirdStep) {
  int fired = 0;
  ActionController c([&] { ++fired; }, 0.25f);
  // The sum is 0.1 at construction, then 0.2 and 0.3 after these two steps. 0.3 has passed 0.25,
  // but the callback waits for the next step.
  h.Step(2);
  EXPECT_EQ(fired, 0);
  h.Step();
  EXPECT_EQ(fired, 1);
  h.Step(3);
  EXPECT_EQ(fired, 1);
}

TEST_F(DelayTest, PausedFramesDoNotCount) {
  int fired = 0;
  ActionController c([&] { ++fired; }, 0.25f);  // 0.1 counted
  c.Pause();
  EXPECT_TRUE(c.isPause());
  h.Step(5);
  EXPECT_EQ(fired, 0);
  // The sum is still 0.1 here, so the same three steps are needed as without a pause.
  c.Restart();
  h.Step(2);  // 0.2, 0.3... fires at the step after the sum passes
  EXPECT_EQ(fired, 0);
  h.Step();
  EXPECT_EQ(fired, 1);
}

TEST_F(DelayTest, StopBeforeTheEndMeansNeverAndDestructionStopsToo) {
  int fired = 0;
  {
    ActionController c([&] { ++fired; }, 0.2f);
    c.Stop();
    c.Stop();
  }
  {
    // No Stop here: leaving the scope has to cancel the wait by itself.
    ActionController d([&] { ++fired; }, 0.2f);
  }
  h.Step(5);
  EXPECT_EQ(fired, 0);
}

TEST_F(DelayTest, TimeoutsOnTheSharedTimerObject) {
  int fired = 0;
  TimerManager::SetTimeout([&] { ++fired; }, 0);
  EXPECT_EQ(fired, 1);
  auto handle = TimerManager::SetTimeout([&] { ++fired; }, 0.15f);
  // Adds 100 so that a cleared timeout that still ran would show as 102 below.
  auto cleared = TimerManager::SetTimeout([&] { fired += 100; }, 0.15f);
  TimerManager::ClearTimeout(cleared);
  // An empty handle is accepted and leaves the pending timeout alone.
  TimerManager::ClearTimeout({});
  h.Step(2);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(h.runtime().Find("TimerManager")->scene(), &h.runtime().SurvivingScene());
  (void)handle;
}

TEST_F(DelayTest, TimerObjectIsRemadeAfterItIsDestroyed) {
  TimerManager* first = TimerManager::GetTimer();
  int fired = 0;
  TimerManager::SetTimeout([&] { ++fired; }, 0.15f);
  h.runtime().Destroy(first->gameObject());
  // The timeout would have fired on the second step, so three are enough to show that it is gone.
  h.Step(3);
  EXPECT_EQ(fired, 0);  // its routines went with it
  EXPECT_NE(TimerManager::GetTimer(), nullptr);
  EXPECT_TRUE(TimerManager::GetTimer()->IsAlive());
}

class Updater : public Engine::Component {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void Update() override {
    log->push_back("update");
    // The size is 1 only in the first Update, so one wait is requested however many frames run.
    if (log->size() == 1) TimerManager::WaitFrame([this] { log->push_back("end-of-frame"); });
  }
};

TEST_F(DelayTest, WaitFrameCallsBackAtTheEndOfTheSameFrame) {
  std::vector<std::string> log;
  Engine::GameObject::Create("u")->AddComponent<Updater>()->log = &log;
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"update", "end-of-frame"}));
}

// Stands for work that ends later: Execute returns at once, and the step counts as running until
// the test calls done().
struct Step : Common::Queue::IQueueObject {
  std::vector<std::string>* log;
  std::string name;
  std::function<void()> done;
  Step(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Execute(std::function<void()> callback) override {
    log->push_back(name);
    done = std::move(callback);
  }
};

TEST(QueueSchedulerTest, StepsRunOneAtATimeThenTheFinalCallback) {
  std::vector<std::string> log;
  Common::Queue::QueueScheduler q;
  auto s1 = std::make_shared<Step>(&log, "1");
  auto s2 = std::make_shared<Step>(&log, "2");
  auto s3 = std::make_shared<Step>(&log, "3");
  q.AddQueue(s1);
  q.AddQueue({s2, s3});
  EXPECT_EQ(q.Count(), 3);
  q.Run([&] { log.push_back("final"); });
  EXPECT_EQ(log, (std::vector<std::string>{"1"}));
  // The running step has already left the queue, so only "2" and "3" are counted.
  EXPECT_EQ(q.Count(), 2);
  s1->done();
  EXPECT_EQ(log.back(), "2");
  s2->done();
  s3->done();
  EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "final"}));
  q.Run();  // an empty queue calls the final callback again
  EXPECT_EQ(log.back(), "final");
  EXPECT_EQ(std::count(log.begin(), log.end(), "final"), 2);
}

TEST(QueueSchedulerTest, NextStartsExactlyOneStep) {
  std::vector<std::string> log;
  Common::Queue::QueueScheduler q;
  auto s1 = std::make_shared<Step>(&log, "1");
  auto s2 = std::make_shared<Step>(&log, "2");
  q.AddQueue({s1, s2});
  q.Next();
  // Calling an empty std::function throws, so Next must hand over a real callback too, but one
  // that does not go on to "2".
  s1->done();
  EXPECT_EQ(log, (std::vector<std::string>{"1"}));
}

// The owner of a sequence may go while a step is still out (a page closed
// during its bonus presentation); the step finishing later must find
// nothing to go on with.
TEST(QueueSchedulerTest, AStepFinishingAfterItsSchedulerIsGoneStartsNothing) {
  std::vector<std::string> log;
  auto s1 = std::make_shared<Step>(&log, "1");
  auto s2 = std::make_shared<Step>(&log, "2");
  auto q = std::make_unique<Common::Queue::QueueScheduler>();
  q->AddQueue({s1, s2});
  q->Run([&log] { log.push_back("final"); });
  // s1 still holds the callback it was given, which therefore outlives the scheduler.
  q.reset();
  s1->done();
  EXPECT_EQ(log, (std::vector<std::string>{"1"}));
}

TEST(QueueSchedulerTest, AFinalCallbackMayDropItsScheduler) {
  std::vector<std::string> log;
  auto s1 = std::make_shared<Step>(&log, "1");
  auto q = std::make_unique<Common::Queue::QueueScheduler>();
  q->AddQueue(s1);
  const std::string tag = "final, with a tag long enough to live on the heap";
  // The lambda must stay whole while it destroys its scheduler, because its own copy of tag is
  // read after the reset.
  q->Run([&q, &log, tag] {
    q.reset();
    log.push_back(tag);
  });
  s1->done();
  EXPECT_EQ(q, nullptr);
  EXPECT_EQ(log.back(), tag);
}

}  // namespace
}  // namespace Velmo::Game
