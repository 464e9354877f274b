// The lesson character's motion controller on a small character: once with
// its end callback, loops, the reset pose, speed, sorting, the timer, and
// the waits that end at once (an unknown name, no renderer).
#include "story/skeleton/skeleton_animation_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/core/time.h"
#include "tests/engine/anim/skeleton_fixture.h"

namespace Velmo::ApplicationSkeleton {
namespace {

constexpr double kFrame = 0.125;

struct Character {
  Character() : harness(kFrame) {
    object = Engine::GameObject::Create("chara");
    auto* renderer = object->AddComponent<Engine::SkeletonAnimation>();
    renderer->skeletonData = Engine::Testing::CharacterData();
    renderer->Initialize(false);
    controller = object->AddComponent<SkeletonAnimationController>();
  }
  Engine::Testing::FrameHarness harness;
  Engine::GameObject* object = nullptr;
  SkeletonAnimationController* controller = nullptr;
};

TEST(SkeletonAnimationControllerTest, PlaysOnceFromTheResetPoseAndCallsBackAtTheEnd) {
  Character c;
  int ended = 0;
  double endedAt = -1;
  c.object->SetActive(false);
  c.controller->AnimationStart(0, "s03", [&] {
    ++ended;
    endedAt = Engine::Time::time();
  });
  EXPECT_TRUE(c.object->activeSelf());
  EXPECT_TRUE(c.controller->IsPlaying());
  auto* state = c.controller->skeletonAnimation()->state();
  EXPECT_EQ(state->GetCurrent(0)->animationName(), "s03");
  c.harness.StepSeconds(1.0);
  EXPECT_EQ(ended, 1);
  EXPECT_DOUBLE_EQ(endedAt, 0.5);
  EXPECT_FALSE(c.controller->IsPlaying());
  EXPECT_EQ(state->listenerCount(), 0u);
}

TEST(SkeletonAnimationControllerTest, AnUnknownNameOrNoRendererCallsBackAtOnceAndChangesNothing) {
  Character c;
  c.object->SetActive(false);
  int ended = 0;
  c.controller->AnimationStart(0, "nothing", [&] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(c.object->activeSelf());
  c.controller->AnimationStart(0, "", [&] { ++ended; });
  EXPECT_EQ(ended, 2);
  c.controller->AnimationLoop(0, "nothing");
  EXPECT_FALSE(c.controller->IsPlaying());

  auto* bare = Engine::GameObject::Create("bare")->AddComponent<SkeletonAnimationController>();
  bare->AnimationStart(0, "s03", [&] { ++ended; });
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(bare->TimeScale(), 0.0f);
  bare->SetTimeScale(2);
  EXPECT_EQ(bare->TimeScale(), 0.0f);
}

TEST(SkeletonAnimationControllerTest, ALoopStopsPlayingAfterItsFirstPassAndKeepsTheCallback) {
  Character c;
  c.controller->AnimationLoop(0, "c01_r");
  EXPECT_TRUE(c.controller->IsPlaying());
  c.harness.StepSeconds(1.0);
  EXPECT_FALSE(c.controller->IsPlaying());
  EXPECT_TRUE(c.controller->skeletonAnimation()->state()->GetCurrent(0)->loop());
}

TEST(SkeletonAnimationControllerTest, SpeedTwoEndsInHalfTheGameTime) {
  Character c;
  double endedAt = -1;
  c.controller->AnimationStart(0, "c01_r", [&] { endedAt = Engine::Time::time(); });
  c.controller->SetAnimationSpeed(2);
  EXPECT_EQ(c.controller->TimeScale(), 2.0f);
  c.harness.StepSeconds(1.0);
  EXPECT_DOUBLE_EQ(endedAt, 0.5);
}

TEST(SkeletonAnimationControllerTest, SetsTheSortingOrderAndLayer) {
  Character c;
  c.controller->SetOrderInLayer(2);
  c.controller->SetOrderInLayer(std::string("UI"));
  EXPECT_EQ(c.controller->skeletonAnimation()->sortingOrder, 2);
  EXPECT_EQ(c.controller->skeletonAnimation()->sortingLayerName, "UI");
}

TEST(SkeletonAnimationControllerTest, TheTimerEmptiesTheTrackAndRunsTheEndCallback) {
  Character c;
  int ended = 0;
  c.controller->AnimationStart(0, "c01_r", [&] { ++ended; });
  c.controller->SetTimer(0, 0.25f);
  c.harness.StepSeconds(0.5);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(c.controller->skeletonAnimation()->state()->GetCurrent(0));
}

}  // namespace
}  // namespace Velmo::ApplicationSkeleton
