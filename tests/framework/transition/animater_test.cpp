/*
 * Plays the scene transition animaters on a simulated clock and checks, frame by frame, how they
 * cover and uncover the screen. A test creates an animater through the manager, usually steps one
 * frame so that everything has started, and then calls PlayOut to cover or PlayIn to uncover; each
 * reports its end through its callback. Most tests look at two things: the values on the way, and
 * the exact frame in which the callback comes. Resources are cleared before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/anim/ease.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/game/global_canvas.h"
#include "framework/scene/masks/change_scene_masks.h"
#include "framework/scene/transition_scene_animation_manager.h"

namespace Velmo::Game {
namespace {

class AnimaterTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Resources::Clear(); }
  void TearDown() override { Engine::Resources::Clear(); }
  // Each step advances the clock by 0.06 s. The expected values and frame counts below are worked
  // out from this number, so changing it means recomputing them.
  Engine::Testing::FrameHarness h{0.06};
};

TEST_F(AnimaterTest, FadeOutAlphasFrameByFrameThenOpaqueThenCallBack) {
  auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
  Engine::Image* image = fade->image();
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->gameObject()->activeSelf());
  EXPECT_EQ(image->gameObject()->parent(), GlobalCanvas::instance().canvas()->gameObject());
  EXPECT_EQ(image->gameObject()->layer(), 5);
  EXPECT_FLOAT_EQ(fade->animationTime, 0.2f);

  int called = 0;
  std::vector<float> alphas;
  h.Step();  // the frame host starts
  fade->PlayOut([&] { ++called; });
  alphas.push_back(image->color.a);  // the first step runs inside the start
  // The loop also stops at an early callback, which then shows as too few values in the size
  // check.
  for (int i = 0; i < 4 && !called; ++i) {
    h.Step();
    alphas.push_back(image->color.a);
  }
  ASSERT_EQ(alphas.size(), 5u);
  // A frame adds 0.06 / 0.2 = 0.3 to the alpha; the fifth value would be 1.2 and is held at 1.
  const std::vector<float> expected{0, 0.3f, 0.6f, 0.9f, 1.0f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-5) << "frame " << i;
  EXPECT_EQ(called, 0);  // opaque for one frame first
  h.Step();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(image->gameObject()->activeSelf());  // it keeps covering the screen
  // Extra frames after the end would reveal a repeated callback.
  h.Step(5);
  EXPECT_EQ(called, 1);
}

TEST_F(AnimaterTest, FadeInWithoutAFadeOutStartsFromOpaqueAndHidesAtTheEnd) {
  auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
  Engine::Image* image = fade->image();
  h.Step();
  bool called = false;
  fade->PlayIn([&] { called = true; });
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_EQ(image->color.r, 0.0f);
  // The frame limit makes a callback that never comes a failed test instead of an endless loop.
  ASSERT_TRUE(h.RunUntil([&] { return called; }, 20));
  EXPECT_FALSE(image->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  fade->Release();
  // The image is looked at one frame after the release, unlike the capture mask below, which must
  // be gone within the call.
  h.Step();
  EXPECT_EQ(fade->image(), nullptr);
}

TEST_F(AnimaterTest, AStoredCallbackRunsAtMostOnce) {
  ChangeSceneBasicMask animater;  // never initialised: only the callback field is used
  animater.InvokeCallBack();      // nothing stored: nothing happens
  int calls = 0;
  animater.set_onFinishedCallBack([&] { ++calls; });
  animater.InvokeCallBack();
  animater.InvokeCallBack();
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimaterTest, BasicMaskFadesItsCanvasWithTheDefaultEase) {
  auto animater = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneBasicMask>();
  BasicMask* mask = animater->mask();
  ASSERT_NE(mask, nullptr);
  Engine::CanvasGroup* group = mask->_canvasGroup.get();
  Engine::GameObject* maskObject = mask->_maskObject.get();
  ASSERT_TRUE(group && maskObject);
  EXPECT_EQ(mask->gameObject()->scene(), &h.runtime().SurvivingScene());
  h.Step();
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(maskObject->activeSelf());

  bool covered = false;
  animater->PlayOut([&] { covered = true; });
  EXPECT_TRUE(maskObject->activeSelf());
  std::vector<float> alphas;
  // The limit of 10 keeps a fade that never ends from hanging the test.
  while (!covered && alphas.size() < 10) {
    h.Step();
    alphas.push_back(group->alpha);
  }
  ASSERT_TRUE(covered);
  // The steps at 0.06, 0.12 and 0.18 s lie inside the fade, and the fourth, at 0.24 s, ends it.
  // The callback comes in that same step, while FadeAnimater waits one more frame.
  ASSERT_EQ(alphas.size(), 4u);  // 0.2 s in 0.06 s frames
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(alphas[i], Engine::EaseValue(Engine::kDefaultEase, 0.06f * float(i + 1) / 0.2f), 1e-5);
  EXPECT_FLOAT_EQ(alphas[3], 1.0f);

  bool uncovered = false;
  animater->PlayIn([&] { uncovered = true; });
  ASSERT_TRUE(h.RunUntil([&] { return uncovered; }, 10));
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(maskObject->activeSelf());
}

TEST_F(AnimaterTest, SetColorKeepsTheImageAlpha) {
  auto animater = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneBasicMask>();
  Engine::Image* image = animater->mask()->_image.get();
  // The alpha of 0.3 differs from the 1 of white, so copying the whole colour would be noticed.
  image->color = {0.1f, 0.2f, 0.3f, 0.3f};
  animater->SetColor(Engine::Color::White());
  EXPECT_EQ(image->color, (Engine::Color{1, 1, 1, 0.3f}));
  animater->SetOutAlpha();
  EXPECT_FLOAT_EQ(animater->mask()->_canvasGroup->alpha, 1);
}

TEST_F(AnimaterTest, TransparentMaskUsesItsOwnLayout) {
  auto animater = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneTransparentMask>();
  ASSERT_NE(animater->mask(), nullptr);
  EXPECT_EQ(animater->mask()->gameObject()->name(), "TransparentMask");
  EXPECT_FLOAT_EQ(animater->mask()->_image->color.a, 0);
  // The image is fully transparent but still a raycast target, so it can take pointer input
  // without hiding anything.
  EXPECT_TRUE(animater->mask()->_image->raycastTarget);
}

TEST_F(AnimaterTest, CaptureIsTakenAtTheEndOfTheStartFrameAndGoesWithTheMask) {
  // A known size makes the capture's dimensions predictable; its last pixel is then (319, 179).
  Engine::Device::SetScreenSize(320, 180);
  auto animater = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCaptureMask>();
  CaptureMask* mask = animater->mask();
  ASSERT_NE(mask, nullptr);
  Engine::RawImage* raw = mask->_maskImage.get();
  std::vector<bool> atLate;
  auto hook = h.runtime().AddFrameHook(Engine::FramePhase::Late, [&] { atLate.push_back(raw->texture != nullptr); });
  h.Step();
  // The hook reads raw, which dies with the mask further down, so it must be gone before the next
  // Step.
  h.runtime().RemoveFrameHook(hook);
  ASSERT_EQ(atLate, (std::vector<bool>{false}));  // later than everything drawn in the frame
  ASSERT_NE(raw->texture, nullptr);
  // A weak pointer shows when the last owner lets go without keeping the texture alive itself.
  std::weak_ptr<Engine::Texture2D> texture = raw->texture;
  EXPECT_EQ(raw->texture->width(), 320);
  EXPECT_EQ(raw->texture->height(), 180);
  EXPECT_EQ(raw->texture->format(), Engine::TextureFormat::RGB24);
  EXPECT_FALSE(raw->texture->mipChain());
  EXPECT_EQ(raw->texture->applyCount(), 1);
  EXPECT_EQ(raw->texture->GetPixel(319, 179), Engine::HeadlessScreen::placeholder());
  EXPECT_FLOAT_EQ(mask->gameObject()->Find("Canvas")->GetComponent<Engine::CanvasGroup>()->alpha, 1);

  int order = 0, calledAt = 0;
  bool aliveAtCallback = false;
  // The handle turns empty when the mask is destroyed, whereas the plain pointer would dangle
  // after PlayIn.
  Engine::Handle<CaptureMask> handle(mask);
  animater->PlayOut([&] { calledAt = ++order; });
  EXPECT_EQ(calledAt, 1);  // covering is immediate
  animater->PlayIn([&] {
    calledAt = ++order;
    // The mask must still exist while the callback runs and be gone when PlayIn returns, so its
    // destruction has to come after the callback.
    aliveAtCallback = static_cast<bool>(handle);
  });
  EXPECT_EQ(calledAt, 2);
  EXPECT_TRUE(aliveAtCallback);
  EXPECT_FALSE(handle);  // gone at once, not at the end of the frame
  EXPECT_TRUE(texture.expired());
  animater->Release();  // nothing left to release
  h.Step();
  EXPECT_EQ(h.ErrorCount(), 0u);
}

TEST_F(AnimaterTest, CardMaskCoversOnTheOutPlayAndUncoversOnTheInPlayFrameByFrame) {
  auto animater = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCardMask>();
  CardSceneMask* mask = animater->mask();
  ASSERT_NE(mask, nullptr);
  // One frame is 0.06 / 0.16 = 0.375 of the way, which gives 0.375, 0.75 and then 1.125, held at
  // 1. The range was 1 before the play, so these values also show that it starts over from 0.
  mask->_fadeOutSeconds = 0.16f;
  FadeImage* image = mask->_fadeImage.get();
  h.Step();
  EXPECT_FLOAT_EQ(image->Range(), 1);

  bool covered = false;
  animater->PlayOut([&] { covered = true; });
  std::vector<float> ranges{image->Range()};
  while (!covered && ranges.size() < 10) {
    h.Step();
    ranges.push_back(image->Range());
  }
  // The first step runs at once; the end comes in the step that reaches the
  // duration and the callback one step later, never in the starting frame.
  const std::vector<float> expected{0.375f, 0.75f, 1, 1};
  ASSERT_EQ(ranges.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(ranges[i], expected[i], 1e-5) << i;
  EXPECT_FLOAT_EQ(*image->image()->GetMaterialFloat("_Range"), 1);
  EXPECT_FALSE(image->image()->raycastTarget);

  // A zero duration needs its own path, since a share of elapsed time over duration cannot be
  // formed.
  mask->_fadeInSeconds = 0;
  bool uncovered = false;
  animater->PlayIn([&] { uncovered = true; });
  EXPECT_TRUE(uncovered);  // a zero duration ends in the same call
  EXPECT_FLOAT_EQ(image->Range(), 0);
  EXPECT_FLOAT_EQ(mask->_canvasGroup->alpha, 1);
  EXPECT_TRUE(image->image()->raycastTarget);
}

TEST_F(AnimaterTest, ReleasingAMaskMidFadeEndsTheWaitOfItsPlay) {
  auto animater = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneBasicMask>();
  Engine::Handle<BasicMask> mask(animater->mask());
  h.Step();
  // A counter rather than a flag, so that a second call would show.
  int called = 0;
  animater->PlayOut([&] { ++called; });
  h.Step();
  // Only 0.06 s of the fade has run here. The release has to call back itself, or whoever waits
  // for the screen to be covered would wait forever.
  animater->Release();
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(mask);
  h.Step(10);
  EXPECT_EQ(called, 1);
}

TEST_F(AnimaterTest, OverlappingPlaysEachEndOnceWithTheirOwnCallback) {
  auto fade = TransitionSceneAnimationManager::CreateAnimater<FadeAnimater>();
  h.Step();
  int outCalls = 0, inCalls = 0;
  fade->PlayOut([&] { ++outCalls; });
  h.Step(2);
  fade->PlayIn([&] { ++inCalls; });
  // An out fade calls back on the fifth step, as in the first test. The 2 + 3 steps reach it,
  // while the in fade has had only three.
  h.Step(3);  // the out fade started first and ends first
  EXPECT_EQ(outCalls, 1);
  EXPECT_EQ(inCalls, 0);
  ASSERT_TRUE(h.RunUntil([&] { return inCalls > 0; }, 10));
  h.Step(5);
  EXPECT_EQ(outCalls, 1);
  EXPECT_EQ(inCalls, 1);
}

TEST_F(AnimaterTest, ManagerPrefersTheOneShotAndReleasesWhatItReplaces) {
  auto& manager = TransitionSceneAnimationManager::instance();
  // Both slots begin with a FadeAnimater, but with separate objects, so releasing one leaves the
  // other usable.
  ASSERT_NE(std::dynamic_pointer_cast<FadeAnimater>(manager.pageSceneTransitionAnimater()), nullptr);
  ASSERT_NE(std::dynamic_pointer_cast<FadeAnimater>(manager.sceneTransitionAnimater()), nullptr);
  EXPECT_NE(manager.pageSceneTransitionAnimater(), manager.sceneTransitionAnimater());
  EXPECT_EQ(manager.highPriorityShotAnimater(), nullptr);

  auto first = manager.SetTransitionPageSceneAnimater<ChangeSceneBasicMask>();
  // The test still owns the first animater through its pointer, so an empty handle after the
  // replacement proves an explicit release and not just a dropped reference.
  Engine::Handle<BasicMask> firstMask(first->mask());
  auto second = manager.SetTransitionPageSceneAnimater<ChangeSceneCardMask>();
  EXPECT_FALSE(firstMask);  // released: its mask object went
  EXPECT_EQ(manager.pageSceneTransitionAnimater(), second);

  auto oneShot = TransitionSceneAnimationManager::CreateAnimater<ChangeSceneCaptureMask>();
  manager.SetHighPriorityAnimater(oneShot);
  h.Step();
  bool called = false;
  manager.PlayTransitionPageSceneOut([&] { called = true; });
  EXPECT_TRUE(called);  // the capture mask covers at once, the card wipe would not
  // Setting null counts as a replacement too: the one-shot is released, and its mask is null
  // although the test still holds the animater.
  manager.SetHighPriorityAnimater(nullptr);
  EXPECT_EQ(oneShot->mask(), nullptr);
}

}  // namespace
}  // namespace Velmo::Game
