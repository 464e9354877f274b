/*
 * Runs animators on a simulated frame loop and compares the events they deliver, with frame
 * numbers, to what the controller's times predict. A test first makes the harness, then a rig on
 * it, then sets triggers or plays states and steps whole frames. The recorder on the same object
 * receives the animation events and can call back into the test in the middle of a step. Most
 * expectations rest on the icon controller and on a frame of 1/8 s, so half a second is 4 frames
 * and a loop of idle is 8.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_runner.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"
#include "tests/engine/anim/animator_fixture.h"

namespace Velmo::Engine {
namespace {

using Testing::EventRecorder;
using Strings = std::vector<std::string>;

// Frames of 1/8 s keep the clock exact.
constexpr double kFrame = 0.125;

// Plain pointers to one object and two of its components; the rig frees none of them, and they are
// of no use once the object is destroyed.
struct Rig {
  GameObject* object;
  EventRecorder* recorder;
  Animator* animator;
};

// ASSERT_TRUE cannot be used in a function that returns a value, so a failed read is reported here
// and gives a null controller.
AnimatorControllerRef Icon() {
  auto read = AnimatorController::Read(Testing::kIconController);
  EXPECT_TRUE(read) << read.message();
  return read ? *read : nullptr;
}

// The object stays inactive until the controller is set, so that activation finds it and enters
// the default state at once, before any frame has run.
Rig MakeRig(AnimatorControllerRef controller = Icon()) {
  GameObject* o = GameObject::Create("icon");
  o->SetActive(false);
  auto* recorder = o->AddComponent<EventRecorder>();
  auto* animator = o->AddComponent<Animator>();
  animator->controller = std::move(controller);
  o->SetActive(true);
  return {o, recorder, animator};
}

std::string StateOf(const Animator& a) { return a.GetCurrentAnimatorStateInfo().name; }

TEST(AnimatorTest, EntersTheDefaultStateAndLoopsItOnGameTime) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  EXPECT_EQ(StateOf(*r.animator), "idle");
  // The event at time 0 waits for the first step, hence frame 1. The loop ends fall at 1 s and 2
  // s, frames 8 and 16, and frame 17 must add nothing.
  h.Step(17);
  // The event at the start of the loop, once per second of 8 frames.
  EXPECT_EQ(r.recorder->events, (Strings{"Tick@1", "Tick@8", "Tick@16"}));
}

TEST(AnimatorTest, TriggerRunsAStateWhoseEndEventComesOnceThenItsNextState) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  std::vector<std::string> left;
  r.animator->AddStateExitListener(
      [&](const AnimatorStateInfo& s) { left.push_back(s.name + (s.IsTag("in") ? "[in]" : "")); });
  h.Step(2);
  r.animator->SetTrigger("show");
  // The trigger is taken at frame 3 and that frame's time already counts for "show": 0.125 s at
  // frame 3, 0.25 s at frame 4 (Half), 0.5 s at frame 6 (AnimationEnd).
  h.Step(1);
  EXPECT_EQ(StateOf(*r.animator), "show");
  EXPECT_TRUE(r.animator->GetCurrentAnimatorStateInfo().IsName("Base Layer.show"));
  h.Step(10);
  EXPECT_EQ(r.recorder->events, (Strings{"Tick@1", "Half:h@4", "AnimationEnd@6"}));
  EXPECT_EQ(StateOf(*r.animator), "shown");
  EXPECT_EQ(left, (Strings{"idle", "show[in]"}));
  // "shown" has length 0, so its progress cannot be a quotient of time and length; it counts as
  // finished, 1.0.
  EXPECT_DOUBLE_EQ(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0);
}

TEST(AnimatorTest, TriggerWaitsUntilAStateHasATransitionForIt) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  r.animator->SetTrigger("show");
  r.animator->SetTrigger("hide");  // only "shown" leads anywhere with it
  // Frame 1 takes "show" and keeps "hide" pending, because "show" has no transition for it.
  h.Step(1);
  EXPECT_EQ(StateOf(*r.animator), "show");
  EXPECT_TRUE(r.animator->IsTriggerSet("hide"));
  h.Step(3);  // the end at frame 4, "shown" from then on
  EXPECT_EQ(StateOf(*r.animator), "shown");
  h.Step(1);
  EXPECT_EQ(StateOf(*r.animator), "idle");
  EXPECT_FALSE(r.animator->IsTriggerSet("hide"));
  // A name that no transition uses is not kept as pending.
  r.animator->SetTrigger("unknown");
  EXPECT_FALSE(r.animator->IsTriggerSet("unknown"));
  r.animator->SetTrigger("show");
  r.animator->ResetTrigger("show");
  h.Step(1);
  EXPECT_EQ(StateOf(*r.animator), "idle");
}

TEST(AnimatorTest, TriggerSetWhileTheObjectIsInactiveIsLost) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  r.object->SetActive(false);
  r.animator->SetTrigger("show");
  EXPECT_FALSE(r.animator->Play("show"));
  r.object->SetActive(true);
  // Six frames would be enough for "show" to run to its end, so idle here means that neither the
  // trigger nor the Play call was kept.
  h.Step(6);
  EXPECT_EQ(StateOf(*r.animator), "idle");
}

TEST(AnimatorTest, PlayAtTheEndDeliversTheEndEventInTheNextStep) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  h.Step(1);
  // The start is given as a share of the length: 1.0 is 0.5 s. The Half event at 0.25 s lies
  // before it and is skipped, while the event exactly at the start point is still delivered.
  ASSERT_TRUE(r.animator->Play("Base Layer.show", 1.0f));
  EXPECT_DOUBLE_EQ(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0);
  h.Step(1);
  EXPECT_EQ(r.recorder->events, (Strings{"Tick@1", "AnimationEnd@2"}));
  EXPECT_EQ(StateOf(*r.animator), "shown");
  EXPECT_FALSE(r.animator->Play("missing"));
}

TEST(AnimatorTest, DisablingPausesAndLeavingTheHierarchyForgetsTheState) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  // Play comes before the first step, so idle's event at time 0 is never delivered and no Tick is
  // recorded.
  r.animator->Play("show");
  h.Step(2);  // 0.25 s in
  r.animator->SetEnabled(false);
  h.Step(5);
  EXPECT_EQ(StateOf(*r.animator), "show");
  r.animator->SetEnabled(true);
  // The pause covers frames 3 to 7. The clock goes on from 0.25 s, so the end at 0.5 s falls on
  // frame 9.
  h.Step(2);
  EXPECT_EQ(r.recorder->events, (Strings{"Half:h@2", "AnimationEnd@9"}));
  r.object->SetActive(false);
  r.object->SetActive(true);
  EXPECT_EQ(StateOf(*r.animator), "idle");
}

TEST(AnimatorTest, SpeedScalesTheClock) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  r.animator->speed = 2;
  r.animator->Play("show");
  // At speed 2 a frame moves the state 0.25 s, so the events come at frames 1 and 2 instead of 2
  // and 4.
  h.Step(2);
  EXPECT_EQ(r.recorder->events, (Strings{"Half:h@1", "AnimationEnd@2"}));
  r.animator->speed = 0;
  r.animator->Play("show");
  h.Step(3);
  EXPECT_EQ(r.recorder->events.size(), 2u);
}

TEST(AnimatorTest, ALateFrameLoopsABoundedNumberOfTimes) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  h.SetFrameTime(1e9);
  h.Step(1);
  // One Tick for the start of the state and one for each loop allowed in the step; the rest of the
  // billion seconds is not caught up.
  EXPECT_EQ(r.recorder->events.size(), static_cast<size_t>(Animator::kMaxLoopsPerStep) + 1);
  EXPECT_LT(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0);
}

TEST(AnimatorTest, AReceiverThatMovesTheAnimatorOnEndsTheOldStatesEvents) {
  Engine::Testing::FrameHarness h(kFrame);
  auto read = AnimatorController::Read(R"({"states": [{"name": "a", "length": 0,
      "events": [{"time": 0, "method": "First"}, {"time": 0, "method": "Second"}]}, {"name": "b"}]})");
  ASSERT_TRUE(read);
  Rig r = MakeRig(*read);
  r.recorder->onEvent = [&](std::string_view m) {
    if (m == "First") r.animator->Play("b");
  };
  // Both events lie at time 0 of the same state, so "Second" would come in the same step if the
  // rest of the list were still delivered after Play.
  h.Step(2);
  EXPECT_EQ(r.recorder->events, (Strings{"First@1"}));
  EXPECT_EQ(StateOf(*r.animator), "b");
}

TEST(AnimatorTest, AReceiverThatDestroysItsObjectStopsTheAnimator) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  int calls = 0;  // the recorder goes with its object
  r.recorder->onEvent = [&](std::string_view) {
    ++calls;
    Runtime::Current().Destroy(r.object);
  };
  // Twenty frames pass two loop ends, at 8 and 16, so an animator still running would raise the
  // count above 1.
  h.Step(20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(AnimatorRunner::Current().count(), 0u);
}

TEST(AnimatorTest, AnEventWithoutAReceiverIsReported) {
  Engine::Testing::FrameHarness h(kFrame);
  GameObject* o = GameObject::Create("bare");
  auto* a = o->AddComponent<Animator>();
  a->SetController(Icon());
  h.Step(1);
  EXPECT_EQ(a->unreceivedEvents(), 1);
  EXPECT_TRUE(h.ConsoleContains("animation event Tick of bare has no receiver"));
}

TEST(AnimatorTest, ReadsItsControllerFromABuiltInPathAndCopiesWithATemplate) {
  Engine::Testing::FrameHarness h(kFrame);
  Resources::Clear();
  Resources::RegisterText("animations/icon", Testing::kIconController);
  auto proto = GameObject::CreatePrototype("icon");
  proto->AddComponent<EventRecorder>();
  proto->AddComponent<Animator>()->controllerPath = "animations/icon";
  GameObject* copy = Runtime::Current().Instantiate(*proto);
  auto* a = copy->GetComponent<Animator>();
  ASSERT_NE(a->controller, nullptr);
  EXPECT_EQ(StateOf(*a), "idle");
  h.Step(1);
  EXPECT_EQ(copy->GetComponent<EventRecorder>()->events, (Strings{"Tick@1"}));

  GameObject* missing = GameObject::Create("missing");
  // The path is looked up on activation, so it has to be set while the object is inactive.
  missing->SetActive(false);
  missing->AddComponent<Animator>()->controllerPath = "animations/none";
  missing->SetActive(true);
  EXPECT_FALSE(missing->GetComponent<Animator>()->hasState());
  EXPECT_TRUE(h.ConsoleContains("no animator controller at animations/none"));
  Resources::Clear();
}

}  // namespace
}  // namespace Velmo::Engine
