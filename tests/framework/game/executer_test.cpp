#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "framework/game/main_thread_delegator.h"
#include "framework/util/order_update_executer.h"

namespace Velmo::Util {
namespace {

struct Probe {
  std::string name;
  int enters = 0;
  int polls = 0;
  int pollsUntilDone = 1000;
};

std::shared_ptr<OrderUpdateRequest> MakeRequest(std::vector<std::string>& started, Probe& p, int priority = 0) {
  auto r = std::make_shared<OrderUpdateRequest>();
  r->priority = priority;
  r->param = &p;
  r->enterAction = [&started](std::any& param) {
    auto* probe = std::any_cast<Probe*>(param);
    ++probe->enters;
    started.push_back(probe->name);
  };
  r->action = [](std::any& param) {
    auto* probe = std::any_cast<Probe*>(param);
    return ++probe->polls < probe->pollsUntilDone;
  };
  return r;
}

class ExecuterTest : public ::testing::Test {
 protected:
  Engine::Testing::FrameHarness h;
  OrderUpdateExecuter exec;  // registers with the host
  std::vector<std::string> started;
  // The executer's step was queued with the host: it runs from the first frame.
};

TEST_F(ExecuterTest, AtMostMaxUpdateActiveAndFreedSlotsFilledInTheSameStep) {
  std::vector<Probe> probes(8);
  for (int i = 0; i < 8; ++i) {
    probes[i].name = std::to_string(i);
    exec.AddRequest(MakeRequest(started, probes[i]));
  }
  h.Step();
  EXPECT_EQ(started.size(), 5u);
  EXPECT_EQ(exec.waitingRequests().size(), 3u);
  EXPECT_EQ(probes[0].polls, 0);  // first poll comes a frame after the enter
  probes[0].pollsUntilDone = 1;
  probes[1].pollsUntilDone = 1;
  h.Step();
  EXPECT_EQ(started.size(), 7u);
  EXPECT_EQ(exec.updatingRequests().size(), 5u);
  EXPECT_EQ(probes[0].enters, 1);
}

TEST_F(ExecuterTest, PriorityOrderRules) {
  Probe a{"a"}, b{"b"}, c{"c"}, minus{"minus"}, last{"last"};
  exec.set_maxUpdate(0);
  exec.AddRequest(MakeRequest(started, a));
  exec.AddRequest(MakeRequest(started, b));
  exec.AddRequest(MakeRequest(started, c));
  exec.AddRequest(MakeRequest(started, minus, -1));
  exec.AddRequest(MakeRequest(started, last, 0));
  h.Step();
  EXPECT_TRUE(started.empty());  // a maxUpdate of 0 starts nothing
  exec.set_maxUpdate(5);
  h.Step();
  EXPECT_EQ(started, (std::vector<std::string>{"minus", "a", "b", "c", "last"}));
}

TEST_F(ExecuterTest, RequestDoneAtFirstPollIsActiveOneFrame) {
  Probe p{"p"};
  p.pollsUntilDone = 1;
  exec.AddRequest(MakeRequest(started, p));
  h.Step();
  EXPECT_EQ(exec.updatingRequests().size(), 1u);
  h.Step();
  EXPECT_TRUE(exec.updatingRequests().empty());
  EXPECT_EQ(p.enters, 1);
  EXPECT_EQ(p.polls, 1);

  auto bare = std::make_shared<OrderUpdateRequest>();  // no poll at all
  exec.AddRequest(bare);
  h.Step(2);
  EXPECT_TRUE(exec.updatingRequests().empty());
}

TEST_F(ExecuterTest, ClearAllFromInsideAPollStopsTheWalk) {
  Probe a{"a"}, b{"b"};
  exec.AddRequest(MakeRequest(started, a));
  exec.AddRequest(MakeRequest(started, b));
  h.Step();
  // Polls run from the last active to the first; b clears everything.
  exec.updatingRequests()[1]->action = [&](std::any&) {
    exec.ClearAll();
    return true;
  };
  h.Step();
  EXPECT_EQ(a.polls, 0);
  EXPECT_TRUE(exec.updatingRequests().empty());
  Probe c{"c"};
  exec.AddRequest(MakeRequest(started, c));
  h.Step();
  EXPECT_EQ(c.enters, 1);
}

TEST_F(ExecuterTest, StoppedExecuterOnlyPolls) {
  Probe a{"a"}, b{"b"};
  exec.AddRequest(MakeRequest(started, a));
  h.Step();
  exec.set_isStopUpdateRequest(true);
  exec.AddRequest(MakeRequest(started, b));
  a.pollsUntilDone = 2;
  h.Step(3);
  EXPECT_EQ(b.enters, 0);
  EXPECT_TRUE(exec.updatingRequests().empty());
  exec.set_isStopUpdateRequest(false);
  h.Step();
  EXPECT_EQ(b.enters, 1);
}

TEST_F(ExecuterTest, OneActiveQueueStartsTheNextInTheFrameTheFirstEnds) {
  exec.set_maxUpdate(1);
  Probe a{"a"}, b{"b"};
  a.pollsUntilDone = 2;
  exec.AddRequest(MakeRequest(started, a));
  h.Step();
  exec.AddRequest(MakeRequest(started, b));
  h.Step();
  EXPECT_EQ(started, (std::vector<std::string>{"a"}));
  h.Step();  // a's second poll ends it; b starts in the same step
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
}

// An owner may drop its queue from a request's own callback (a poll that
// ends the owner's work): the step must stop touching the executer then.
TEST(ExecuterOwnerTest, AnExecuterDroppedFromItsOwnCallbacksStopsItsStep) {
  for (const bool fromPoll : {true, false}) {
    SCOPED_TRACE(fromPoll ? "from a poll" : "from an enter action");
    Engine::Testing::FrameHarness h;
    auto exec = std::make_unique<OrderUpdateExecuter>();
    int laterEnters = 0;
    auto first = std::make_shared<OrderUpdateRequest>();
    auto second = std::make_shared<OrderUpdateRequest>();
    second->enterAction = [&](std::any&) { ++laterEnters; };
    if (fromPoll) {
      first->action = [&](std::any&) {
        exec.reset();
        return false;
      };
      exec->AddRequest(first);
      h.Step();  // first starts
      exec->AddRequest(second);
    } else {
      first->enterAction = [&](std::any&) { exec.reset(); };
      exec->AddRequest(first);
      exec->AddRequest(second);
    }
    h.Step(3);
    EXPECT_EQ(exec, nullptr);
    EXPECT_EQ(laterEnters, 0);
    EXPECT_EQ(Game::MainThreadDelegator::instance().UpdateEventIdentifiers().size(), 0u);
  }
}

// The host applies registrations at the start of its next step: an executer
// made and dropped within one frame (a queue owned by a short-lived object)
// must leave nothing behind that the host could still call.
TEST(ExecuterOwnerTest, AnExecuterMadeAndDroppedBeforeTheHostsStepIsNeverCalled) {
  for (const bool insideAFrame : {false, true}) {
    SCOPED_TRACE(insideAFrame ? "made and dropped by a callback" : "made and dropped between frames");
    Engine::Testing::FrameHarness h;
    auto& host = Game::MainThreadDelegator::instance();
    h.Step();  // the host is live and has run once
    auto makeAndDrop = [] {
      auto exec = std::make_unique<OrderUpdateExecuter>();
      exec->AddRequest(std::make_shared<OrderUpdateRequest>());
    };
    if (insideAFrame) {
      host.AddUpdateEvent("owner", [&] {
        makeAndDrop();
        host.RemoveUpdateEvent("owner");
      });
    } else {
      makeAndDrop();
    }
    h.Step(3);  // under ASan a call into the freed executer is fatal here
    EXPECT_TRUE(host.UpdateEventIdentifiers().empty());
  }
}

}  // namespace
}  // namespace Velmo::Util
