#include "ui/animation_controller.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/layout_reader.h"
#include "tests/ui/animation_test_support.h"
#include "ui/ui_kit.h"

namespace Velmo::UI {
namespace {

using Engine::Animator;
using Engine::GameObject;

constexpr double kFrame = 0.125;  // exact steps: "appear" lasts four frames

struct Rig {
  GameObject* object;
  Animator* animator;
  AnimationController* controller;
};

// An object with an animator and the controller, inactive until a start.
Rig MakeRig(float animatorSpeed = 1) {
  GameObject* o = GameObject::Create("effect");
  o->SetActive(false);
  auto* animator = o->AddComponent<Animator>();
  animator->controller = Testing::AppearController();
  animator->speed = animatorSpeed;
  auto* controller = o->AddComponent<AnimationController>();
  return {o, animator, controller};
}

TEST(AnimationControllerTest, TriggerAskedBeforeTheFirstRunIsReplayedAndEndsOnce) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  int ends = 0;
  r.controller->AnimationStart(
      "show", [&] { ++ends; }, false);
  EXPECT_TRUE(r.object->activeSelf());
  EXPECT_EQ(r.controller->animator(), nullptr);  // not run yet
  h.Step(1);
  EXPECT_EQ(r.controller->animator(), r.animator);
  EXPECT_EQ(r.animator->GetCurrentAnimatorStateInfo().name, "appear");
  h.Step(2);
  EXPECT_EQ(ends, 0);
  h.Step(1);  // half a second in the state
  EXPECT_EQ(ends, 1);
  r.controller->AnimationEnd();  // a stray second end
  h.Step(10);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(r.object->activeSelf());
}

TEST(AnimationControllerTest, SpeedFactorSetBeforeTheFirstRunApplies) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig(0.5f);
  int ends = 0;
  r.controller->SetTimeScale(4);
  r.controller->AnimationStart(
      "show", [&] { ++ends; }, true);
  h.Step(1);
  EXPECT_FLOAT_EQ(r.controller->defaultSpeed(), 0.5f);
  EXPECT_FLOAT_EQ(r.animator->speed, 2.0f);
  h.Step(1);  // 2 x 0.125 s a frame: half a second in two frames
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(r.object->activeSelf());  // hidden at the end
}

TEST(AnimationControllerTest, ASecondStartBeforeTheEndReplacesTheFirstCallback) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  std::vector<std::string> ends;
  r.controller->AnimationStart(
      "show", [&] { ends.push_back("first"); }, false);
  h.Step(2);
  r.controller->PlayState(
      "appear", [&] { ends.push_back("second"); }, false);
  h.Step(3);
  EXPECT_TRUE(ends.empty());  // restarted from its start
  h.Step(1);
  EXPECT_EQ(ends, (std::vector<std::string>{"second"}));
  EXPECT_EQ(r.controller->triggerName(), "show");
  EXPECT_EQ(r.controller->stateName(), "appear");
}

TEST(AnimationControllerTest, EndWithoutCallbackOrHideChangesNothing) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  r.object->SetActive(true);
  h.Step(1);
  r.controller->AnimationEnd();
  EXPECT_TRUE(r.object->activeSelf());
  EXPECT_FALSE(r.controller->endCallback);
}

TEST(AnimationControllerTest, TimeScaleIsRelativeToTheAnimatorsOwnSpeed) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig(0.5f);
  r.controller->AnimationStart(nullptr, false);
  h.Step(1);
  EXPECT_FLOAT_EQ(r.animator->speed, 0.5f);
  r.controller->SetTimeScale(2);
  EXPECT_FLOAT_EQ(r.animator->speed, 1.0f);
  r.controller->SetTimeScale(1);
  EXPECT_FLOAT_EQ(r.animator->speed, 0.5f);
}

TEST(AnimationControllerTest, PauseHoldsAndSkipEndsAtOnce) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  int ends = 0;
  r.controller->AnimationStart(
      "show", [&] { ++ends; }, false);
  h.Step(2);
  r.controller->AnimationPause(true);
  h.Step(8);
  EXPECT_EQ(ends, 0);
  r.controller->AnimationPause(false);
  r.controller->SkipAnimationForce();
  h.Step(1);
  EXPECT_EQ(ends, 1);
}

TEST(AnimationControllerTest, SoundEventsAreTakenByTheController) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();
  r.controller->AnimationStart("show", nullptr, false);
  h.Step(6);
  EXPECT_EQ(r.animator->unreceivedEvents(), 0);
  EXPECT_FALSE(h.ConsoleContains("has no receiver"));
}

// A start that cannot reach an end event ends at once instead of leaving
// its page waiting.
TEST(AnimationControllerTest, AStartThatCannotPlayReportsItsEndAtOnce) {
  Engine::Testing::FrameHarness h(kFrame);
  GameObject* bare = GameObject::Create("bare");
  bare->SetActive(false);
  auto* lone = bare->AddComponent<AnimationController>();
  int ends = 0;
  lone->AnimationStart(
      "show", [&] { ++ends; }, false);
  h.Step(1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(h.ConsoleContains("animation of bare cannot play (no animator)"));

  Rig r = MakeRig();
  r.object->SetActive(true);
  h.Step(1);
  r.controller->AnimationStart(
      "nope", [&] { ++ends; }, false);
  EXPECT_EQ(ends, 2);
  r.controller->PlayState(
      "nope", [&] { ++ends; }, true);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(r.object->activeSelf());

  // Nothing started: a layout's hide flag alone hides nothing.
  GameObject* idle = GameObject::Create("idle");
  idle->AddComponent<AnimationController>()->isHideWhenAnimationEnd = true;
  h.Step(1);
  EXPECT_TRUE(idle->activeSelf());
}

// A default-state start on an object already shown: its default state
// played (and ended) as it showed, so the start plays it over and ends.
TEST(AnimationControllerTest, ADefaultStartOnAShownObjectPlaysTheDefaultStateOver) {
  Engine::Testing::FrameHarness h(kFrame);
  auto once = Engine::AnimatorController::Read(R"({"defaultState": "play", "states": [
    {"name": "play", "length": 0.5, "events": [{"time": 0.5, "method": "AnimationEnd"}]}]})");
  ASSERT_TRUE(once);
  Rig r = MakeRig();
  r.animator->controller = *once;
  r.object->SetActive(true);
  h.Step(8);  // the default state has played to its end
  int ends = 0;
  r.controller->AnimationStart([&] { ++ends; }, false);
  EXPECT_EQ(r.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
  h.Step(3);
  EXPECT_EQ(ends, 0);
  h.Step(2);
  EXPECT_EQ(ends, 1);
}

// Clips without an end event: a start that waits is ended after the bound
// of unpaused playing, once, with a warning; a start nobody waits for is
// left alone.
TEST(AnimationControllerTest, AStartWhoseClipNeverEndsIsEndedAfterTheBound) {
  Engine::Testing::FrameHarness h(kFrame);
  Rig r = MakeRig();  // its default state "wait" holds for ever
  int ends = 0;
  r.controller->AnimationStart([&] { ++ends; }, false);
  h.StepSeconds(AnimationController::kEndBoundSeconds / 2);
  r.controller->AnimationPause(true);
  h.StepSeconds(AnimationController::kEndBoundSeconds);
  EXPECT_EQ(ends, 0) << "paused time does not count";
  r.controller->AnimationPause(false);
  h.StepSeconds(AnimationController::kEndBoundSeconds / 2 - 1);
  EXPECT_EQ(ends, 0);
  h.StepSeconds(1.5);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(h.ConsoleContains("animation of effect did not end within 20 s"));
  h.StepSeconds(AnimationController::kEndBoundSeconds * 2);
  EXPECT_EQ(ends, 1);

  Rig lit = MakeRig();
  lit.controller->AnimationStart(nullptr, true);  // a held state, no callback
  h.StepSeconds(AnimationController::kEndBoundSeconds * 2);
  EXPECT_TRUE(lit.object->activeSelf()) << "nothing waited, nothing ended";
}

TEST(AnimationControllerTest, ALayoutNamesTheAnimatorsControllerByPath) {
  Engine::Testing::FrameHarness h(kFrame);
  RegisterUIComponentTypes();
  Engine::Resources::Clear();
  Engine::Resources::RegisterText("animations/appear", Testing::kAppearController);
  const std::string layout = R"({"name": "Effect", "components": [
      {"type": "Animator", "controller": "animations/appear", "speed": 2},
      {"type": "AnimationController", "isHideWhenAnimationEnd": true}]})";
  auto read = Engine::LayoutReader::Read(reinterpret_cast<const uint8_t*>(layout.data()), layout.size());
  ASSERT_TRUE(read) << read.error;
  GameObject* effect = Engine::Runtime::Current().Instantiate(*read.root);
  auto* controller = effect->GetComponent<AnimationController>();
  ASSERT_NE(controller, nullptr);
  int ends = 0;
  controller->AnimationStart(
      "show", [&] { ++ends; }, true);
  h.Step(3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(effect->activeSelf());
  Engine::Resources::Clear();
}

}  // namespace
}  // namespace Velmo::UI
