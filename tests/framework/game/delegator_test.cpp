#include <gtest/gtest.h>

#include <regex>

#include "engine/core/testing/frame_harness.h"
#include "framework/game/main_thread_delegator.h"

namespace Velmo::Game {
namespace {

class DelegatorTest : public ::testing::Test {
 protected:
  Engine::Testing::FrameHarness h;
  MainThreadDelegator& host = MainThreadDelegator::instance();
};

TEST_F(DelegatorTest, RegistrationTakesEffectAtTheNextStep) {
  int calls = 0;
  std::string id = host.AddUpdateEvent([&] { ++calls; });
  EXPECT_FALSE(host.ContainsIdentifier(id));
  EXPECT_TRUE(host.UpdateEventIdentifiers().empty());
  h.Step();
  EXPECT_TRUE(host.ContainsIdentifier(id));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
}

TEST_F(DelegatorTest, TwoCallbacksUnderOneIdentifierRunInOrderAndGoTogether) {
  std::vector<int> order;
  host.AddUpdateEvent("x", [&] { order.push_back(1); });
  host.AddUpdateEvent("x", [&] { order.push_back(2); });
  h.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(host.UpdateEventIdentifiers().size(), 1u);
  host.RemoveUpdateEvent("x");
  h.Step();
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(DelegatorTest, CallbacksChangingTheTableOnlyQueue) {
  int self = 0, added = 0, later = 0;
  host.AddUpdateEvent("self", [&] {
    ++self;
    host.RemoveUpdateEvent("self");
    host.RemoveUpdateEvent("later");  // queued: "later" still runs this step
    host.AddUpdateEvent("added", [&] { ++added; });
  });
  host.AddUpdateEvent("later", [&] { ++later; });
  h.Step();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(added, 0);
  h.Step();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(added, 1);
}

TEST_F(DelegatorTest, AddThenRemoveBeforeTheStepLeavesNothing) {
  int a = 0, b = 0;
  host.AddUpdateEvent("a", [&] { ++a; });
  host.RemoveUpdateEvent("a");
  host.RemoveUpdateEvent("b");
  host.AddUpdateEvent("b", [&] { ++b; });
  h.Step();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST_F(DelegatorTest, ThrowingCallbackDoesNotStopTheOthers) {
  int good = 0;
  host.AddUpdateEvent("bad", [] { throw std::runtime_error("callback failed"); });
  host.AddUpdateEvent("good", [&] { ++good; });
  h.Step(2);
  EXPECT_EQ(good, 2);
  EXPECT_TRUE(h.ConsoleContains("callback failed"));
}

// The immediate forms may run from inside a callback (an executer dropped by
// its owner's callback goes through one); the running callback must stay
// whole until it returns, whatever they do to the table.
struct ImmediateEditCase {
  const char* name;
  // Registers under "self" a callback that edits the table immediately,
  // then reads what it captured; `after` counts the reads that got through.
  std::function<void(MainThreadDelegator&, int& after)> arrange;
  int afterFirstStep;
  int afterSecondStep;
};

TEST_F(DelegatorTest, ImmediateEditsFromInsideACallbackLeaveTheRunningCallbackWhole) {
  const ImmediateEditCase cases[] = {
      // A capture too big for the callback's inline storage: removing the
      // entry frees it.
      {"removes itself",
       [](MainThreadDelegator& host, int& after) {
         const std::string tag = "a capture long enough to be kept on the heap";
         host.AddUpdateEventImmediately("self", [&host, &after, tag] {
           host.RemoveUpdateEventImmediately("self");
           if (tag.size() > 10) ++after;
         });
       },
       1, 1},
      // A small capture lives inside the combined list: growing the list
      // moves it.
      {"combines more under its own identifier",
       [](MainThreadDelegator& host, int& after) {
         int* count = &after;
         host.AddUpdateEventImmediately("self", [&host, count] {
           for (int i = 0; i < 16; ++i) host.AddUpdateEventImmediately("self", [] {});
           ++*count;
         });
       },
       1, 2},
      {"registers many others",
       [](MainThreadDelegator& host, int& after) {
         int* count = &after;
         host.AddUpdateEventImmediately("self", [&host, count] {
           if (*count == 0)
             for (int i = 0; i < 64; ++i) host.AddUpdateEventImmediately("other" + std::to_string(i), [] {});
           ++*count;
         });
       },
       1, 2},
  };
  for (const ImmediateEditCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& id : host.UpdateEventIdentifiers()) host.RemoveUpdateEventImmediately(id);
    int after = 0;
    c.arrange(host, after);
    h.Step();
    EXPECT_EQ(after, c.afterFirstStep);
    h.Step();
    EXPECT_EQ(after, c.afterSecondStep);
  }
}

// Callbacks registered immediately during the walk start with the next step,
// as the queued ones do; one removed immediately further down the table does
// not run any more.
TEST_F(DelegatorTest, ImmediateEditsDuringTheWalkTakeEffectForWhatComesAfter) {
  std::vector<std::string> ran;
  host.AddUpdateEventImmediately("first", [&] {
    ran.push_back("first");
    host.RemoveUpdateEventImmediately("second");
    if (!host.ContainsIdentifier("third")) host.AddUpdateEventImmediately("third", [&] { ran.push_back("third"); });
  });
  host.AddUpdateEventImmediately("second", [&] { ran.push_back("second"); });
  h.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  h.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "first", "third"}));
}

TEST_F(DelegatorTest, RoutinesOnTheHostSurviveSceneChanges) {
  int fired = 0;
  host.StartRoutine(MainThreadDelegator::DelayMethod([&] { ++fired; }, 0.1f));
  h.runtime().RegisterScene("next", [](Engine::Scene&) {});
  h.runtime().LoadScene("next");
  h.StepSeconds(0.2);
  EXPECT_EQ(fired, 1);
}

TEST_F(DelegatorTest, DelayMethodWithNoWaitRunsInsideStartRoutine) {
  int fired = 0;
  host.StartRoutine(MainThreadDelegator::DelayMethod([&] { ++fired; }, 0));
  EXPECT_EQ(fired, 1);
  auto r = host.StartRoutine(MainThreadDelegator::DelayMethod([&] { ++fired; }, 1));
  host.StopRoutine(r);
  h.StepSeconds(2);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace Velmo::Game
