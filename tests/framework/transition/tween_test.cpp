/*
 * Steps tweens through frames of a fixed length and compares the animated values with numbers
 * worked out by hand. Tweens are made by static calls and advanced by the harness, so a value
 * changes only when a frame runs or a kill completes it. When a tween was made matters: one made
 * between frames moves in the next step, while one made during a frame first moves in the frame
 * after. The handles stay usable after the end and tell completed tweens from ones that died
 * early.
 */
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/core/time.h"

namespace Velmo::Engine {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                 Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutBack, Ease::InOutBack}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
    EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
    // Progress outside 0 to 1 is clamped, also for the back curves, which leave that range only in
    // between.
    EXPECT_FLOAT_EQ(EaseValue(e, -3), 0);
    EXPECT_FLOAT_EQ(EaseValue(e, 7), 1);
  }
  EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
  // One minus the square of what remains: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);  // the default ease is ahead of linear
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
  // The in-out back curve dips below 0, passes the middle at one half and
  // overshoots 1 before settling.
  EXPECT_LT(EaseValue(Ease::InOutBack, 0.1f), 0);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InOutBack, 0.5f), 0.5f);
  EXPECT_GT(EaseValue(Ease::InOutBack, 0.9f), 1);
}

TEST(Tween, FadeStartsTheFrameAfterItWasMadeAndEndsOnTarget) {
  Testing::FrameHarness h(0.05);
  auto* group = GameObject::Create("g")->AddComponent<CanvasGroup>();
  group->alpha = 0.2f;
  int completions = 0;
  // The span from 0.2 to 1.0 is 0.8, covered in four frames of 0.05 s, so alpha rises by 0.2 a
  // frame. The fifth step shows that the value stays on target and the callback does not run
  // again.
  TweenHandle t = Tweens::Fade(group, 1.0f, 0.2).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    h.Step();
    seen.push_back(group->alpha);
  }
  // Made outside a frame: the first step moves it; 0.2 s at 0.05 s frames.
  const std::vector<float> expected{0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << i;
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// Makes its fade from inside Update, in the first frame that finds a group. The started flag keeps
// later frames from adding another tween.
class Starter : public ComponentBase<Starter> {
 public:
  Handle<CanvasGroup> group;
  bool started = false;

 protected:
  void Update() override {
    if (started || !group) return;
    started = true;
    Tweens::Fade(group.get(), 0.0f, 0.1).SetEase(Ease::Linear);
  }
};

TEST(Tween, MadeDuringAFrameItHoldsItsStartValueForThatFrame) {
  Testing::FrameHarness h(0.05);
  GameObject* o = GameObject::Create("g");
  auto* group = o->AddComponent<CanvasGroup>();
  o->AddComponent<Starter>()->group = group;
  h.Step();  // the tween is made in this frame's Update
  // The fade lasts two frames: alpha is still 1 in the frame that made it, then 0.5, then 0.
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  h.Step();
  EXPECT_NEAR(group->alpha, 0.5f, 1e-5);
  h.Step();
  EXPECT_NEAR(group->alpha, 0.0f, 1e-5);
}

TEST(Tween, DelayCountsFirstAndTheLeftoverOfTheFrameMoves) {
  Testing::FrameHarness h(0.1);
  GameObject* o = GameObject::Create("o");
  // After one frame of 0.1 s the delay of 0.15 s is still running. The second frame leaves 0.05 s
  // for the move, which is 0.05 / 0.4 = 0.125 of the way from 2 to 10, so x becomes 3.
  TweenHandle t = Tweens::Move(o, {10, 0, 0}, 0.4).SetDelay(0.15).SetEase(Ease::Linear);
  h.Step();
  EXPECT_FLOAT_EQ(o->transform().localPosition.x, 0);
  o->transform().localPosition.x = 2;  // the start value is read when the tween starts
  h.Step();                            // 0.05 s past the delay
  EXPECT_NEAR(o->transform().localPosition.x, 2 + 8 * 0.125, 1e-4);
  // These 0.4 s, added to the 0.05 s already used, exceed the duration; the value stops at 10 and
  // does not pass it.
  h.Step(4);
  EXPECT_NEAR(o->transform().localPosition.x, 10, 1e-5);
  EXPECT_TRUE(t.IsComplete());
}

TEST(Tween, DiesWithItsTargetWithoutCallingBack) {
  Testing::FrameHarness h(0.05);
  GameObject* o = GameObject::Create("o");
  auto* image = o->AddComponent<Image>();
  bool called = false;
  TweenHandle t = Tweens::Fade(image, 0.0f, 0.5).OnComplete([&] { called = true; });
  h.Step(2);
  h.runtime().Destroy(o);
  // Twenty frames make 1 s, well past the 0.5 s of the fade, so a tween that had outlived its
  // target would have called back by now.
  h.Step(20);
  EXPECT_FALSE(called);
  EXPECT_FALSE(t.IsActive());
  // Neither active nor complete: this pair marks a tween that ended without reaching its target.
  EXPECT_FALSE(t.IsComplete());
  EXPECT_EQ(h.ErrorCount(), 0u);
}

TEST(Tween, KillEndsAtOnceAndKillWithCompleteJumpsToTheEnd) {
  Testing::FrameHarness h(0.05);
  GameObject* o = GameObject::Create("o");
  int completions = 0;
  Tweens::Scale(o, {2, 2, 2}, 1.0).OnComplete([&] { ++completions; });
  Tweens::Move(o, {5, 5, 0}, 1.0).OnComplete([&] { ++completions; });
  h.Step();
  // Both tweens are found by their shared target although they animate different properties, and
  // the result is the number ended.
  EXPECT_EQ(Tweens::Kill(o, /*complete=*/true), 2);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(o->transform().localScale, (Vector3{2, 2, 2}));
  EXPECT_EQ(o->transform().localPosition, (Vector3{5, 5, 0}));

  float last = -1;
  TweenHandle v = Tweens::Value(0, 100, 1.0, [&](float x) { last = x; });
  h.Step();
  // Killed through its handle and without completing, so the value keeps what the last frame gave
  // it instead of jumping to 100.
  v.Kill();
  const float frozen = last;
  h.Step(5);
  EXPECT_FLOAT_EQ(last, frozen);
  EXPECT_EQ(completions, 2);
}

TEST(Tween, RealTimeTweensIgnoreTheTimeScale) {
  Testing::FrameHarness h(0.1);
  Time::SetTimeScale(0);
  float game = 0, real = 0;
  Tweens::Value(0, 1, 0.2, [&](float x) { game = x; }).SetEase(Ease::Linear);
  Tweens::Value(0, 1, 0.2, [&](float x) { real = x; }).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
  h.Step();
  EXPECT_FLOAT_EQ(game, 0);
  EXPECT_NEAR(real, 0.5f, 1e-5);
  // The scale was set by a static call and not on the harness, so the test puts it back itself.
  Time::SetTimeScale(1);
}

TEST(Tween, ACallbackMayStartTheNextTweenOnTheSameTarget) {
  Testing::FrameHarness h(0.1);
  auto* group = GameObject::Create("g")->AddComponent<CanvasGroup>();
  group->alpha = 0;
  bool back = false;
  // The second fade is made during a frame and so waits for the next one: alpha is 1 after the
  // first step and 0 after the second.
  Tweens::Fade(group, 1, 0.1).OnComplete([&] { Tweens::Fade(group, 0, 0.1).OnComplete([&] { back = true; }); });
  h.Step();
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FALSE(back);
  h.Step();
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_TRUE(back);
}

}  // namespace
}  // namespace Velmo::Engine
