/*
 * Runs the blink, texture slide, shine sweep, animator and child helpers on real objects and reads
 * back the alphas, rectangles, positions and states they leave. Time moves only through a
 * FrameHarness, built in each test before its objects; apart from the child helper test it uses
 * frames of 0.25 s, so every check falls on a known multiple of that. Objects whose components
 * need wired fields are often built inactive and then switched on, so that the components first
 * become active with those fields in place. Checks that depend on a component's update come after
 * at least one step.
 */
#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/ui/animation_test_support.h"
#include "ui/animator_helpers.h"
#include "ui/blink_animation.h"
#include "ui/glossy_animation.h"
#include "ui/transform_extensions.h"
#include "ui/uv_slide.h"

namespace Velmo::UI {
namespace {

using Engine::CanvasGroup;
using Engine::GameObject;

struct Blink {
  GameObject* object;
  BlinkAnimation* blink;
  std::vector<CanvasGroup*> targets;
};

// Pictures under one blinking object; `active` tells which are shown.
Blink MakeBlink(const std::vector<bool>& active) {
  GameObject* o = GameObject::Create("blink");
  // The object stays inactive while the target list is filled; activating it at the end lets the
  // blink component come alive with the whole list, not a part of it.
  o->SetActive(false);
  auto* blink = o->AddComponent<BlinkAnimation>();
  Blink b{o, blink, {}};
  for (size_t i = 0; i < active.size(); ++i) {
    GameObject* picture = GameObject::Create("p" + std::to_string(i), o);
    // Inactive pictures go into the list too. List positions therefore count them: with {false,
    // true, true} the first picture shown has index 1, not 0.
    picture->SetActive(active[i]);
    b.targets.push_back(picture->AddComponent<CanvasGroup>());
    blink->_targetList.emplace_back(b.targets.back());
  }
  o->SetActive(true);
  return b;
}

// Gives one digit per target in list order, '1' for an alpha above 0.5. In the middle of a
// cross-fade the picture past half strength counts as the shown one. Inactive pictures get a digit
// as well, which says nothing about their being visible.
std::string Shown(const Blink& b) {
  std::string s;
  for (CanvasGroup* g : b.targets) s += g->alpha > 0.5f ? '1' : '0';
  return s;
}

// The checks fall at 0.25, 2.75, 4, 7 and 10 s. The first fade begins after the 3 s delay, so B
// still shows at 2.75 s and C has taken over by 4 s; later checks are 3 s apart and each finds the
// other picture.
TEST(BlinkAnimationTest, CrossFadesThroughTheActivePicturesInTurn) {
  Engine::Testing::FrameHarness h(0.25);
  Blink b = MakeBlink({false, true, true});
  h.Step(1);
  EXPECT_EQ(b.blink->currentIndex(), 1);
  // substr(1) drops the digit of the inactive first picture, whose alpha is not part of the
  // expectation.
  EXPECT_EQ(Shown(b).substr(1), "10");  // B shown, C hidden
  h.StepSeconds(2.5);
  EXPECT_EQ(Shown(b).substr(1), "10");  // the first fade after 3 s
  h.StepSeconds(1.25);
  EXPECT_EQ(Shown(b).substr(1), "01");
  EXPECT_EQ(b.blink->currentIndex(), 2);
  h.StepSeconds(3);
  EXPECT_EQ(Shown(b).substr(1), "10");  // wrapped past the end, A skipped
  h.StepSeconds(3);
  EXPECT_EQ(Shown(b).substr(1), "01");
}

// With a single active picture there is no partner to fade to. Ten seconds cover more than three
// delays of 3 s, so a fade that did start would be seen.
TEST(BlinkAnimationTest, OneActivePictureNeverFades) {
  Engine::Testing::FrameHarness h(0.25);
  Blink b = MakeBlink({true, false});
  h.StepSeconds(10);
  EXPECT_EQ(Shown(b), "10");
  EXPECT_EQ(b.blink->GetActiveTargetCount(), 1);
}

TEST(BlinkAnimationTest, SetDirtyRestartsFromTheFirstActivePicture) {
  Engine::Testing::FrameHarness h(0.25);
  Blink b = MakeBlink({true, true});
  h.StepSeconds(4);
  EXPECT_EQ(Shown(b), "01");
  b.blink->SetDirty();
  h.Step(1);
  EXPECT_EQ(Shown(b), "10");
  EXPECT_EQ(b.blink->currentIndex(), 0);
  h.StepSeconds(2.5);
  EXPECT_EQ(Shown(b), "10");  // the delay counts again
}

// The rectangle moves against the named direction: sampling further left makes the picture appear
// to slide right, so Right gives x -1. A value outside the enumeration, 42 here, gives no
// movement.
TEST(UVSlideTest, MovesTheTextureRectangleByDirection) {
  struct Case {
    UVSlide::SlideDirection direction;
    float x, y;
  };
  const Case cases[] = {
      {UVSlide::SlideDirection::None, 0, 0},       {UVSlide::SlideDirection::Up, 0, -1},
      {UVSlide::SlideDirection::UpRight, -1, -1},  {UVSlide::SlideDirection::Right, -1, 0},
      {UVSlide::SlideDirection::DownRight, -1, 1}, {UVSlide::SlideDirection::Down, 0, 1},
      {UVSlide::SlideDirection::DownLeft, 1, 1},   {UVSlide::SlideDirection::Left, 1, 0},
      {UVSlide::SlideDirection::UpLeft, 1, -1},    {static_cast<UVSlide::SlideDirection>(42), 0, 0},
  };
  for (const Case& c : cases) {
    const Engine::Vector2 offset = UVSlide::Offset(c.direction, 1);
    EXPECT_EQ(offset.x, c.x) << static_cast<int>(c.direction);
    EXPECT_EQ(offset.y, c.y) << static_cast<int>(c.direction);
  }

  Engine::Testing::FrameHarness h(0.25);
  GameObject* o = GameObject::Create("slide");
  auto* image = o->AddComponent<Engine::RawImage>();
  auto* slide = o->AddComponent<UVSlide>();
  // Left adds to x, so the four updates bring x to 0.15 while y and the width keep their starting
  // 0 and 1.
  slide->slideDirection = UVSlide::SlideDirection::Left;
  h.Step(4);  // the first frame starts it; its Update runs in each of the four
  EXPECT_FLOAT_EQ(image->uvRect.x, 0.15f);
  EXPECT_FLOAT_EQ(image->uvRect.y, 0);
  EXPECT_FLOAT_EQ(image->uvRect.width, 1);
}

// The tree is card, glossy object, mask, shine. Frame ends at 0.25, 3.25, 3.5, 4.75 and 7.25 s are
// checked: the first sweep starts in the frame that ends at 3.5 s, is over by 4.75 s, and a second
// has started by 7.25 s.
TEST(GlossyAnimationTest, SweepsCornerToCornerEveryIntervalAndHides) {
  Engine::Testing::FrameHarness h(0.25);
  GameObject* picture = GameObject::Create("card");
  // The mask gets no sprite of its own here; the effect copies this one from the picture above it,
  // which keeps the shine within the card's shape.
  picture->AddComponent<Engine::Image>()->sprite = "card_01";
  picture->AddComponent<Engine::RectTransform>()->SetSize(200, 100);
  GameObject* glossy = GameObject::Create("GlossyAnimation", picture);
  glossy->AddComponent<Engine::RectTransform>()->SetSize(200, 100);
  auto* mask = GameObject::Create("mask", glossy)->AddComponent<Engine::Image>();
  GameObject* shineObject = GameObject::Create("shine", mask->gameObject());
  auto* shine = shineObject->AddComponent<Engine::Image>();
  shineObject->AddComponent<Engine::RectTransform>();
  auto* effect = glossy->AddComponent<GlossyAnimation>();
  effect->_glossyImage = shine;
  effect->_maskImage = mask;

  h.Step(1);
  EXPECT_EQ(mask->sprite, "card_01");
  // The shine starts without a set size and is made 300 wide, more than the 200 of the card, with
  // the card's height of 100.
  EXPECT_EQ(shineObject->GetComponent<Engine::RectTransform>()->sizeDelta, (Engine::Vector2{300, 100}));
  EXPECT_FALSE(shineObject->activeSelf());
  h.StepSeconds(3);
  EXPECT_EQ(effect->sweeps(), 0);
  h.Step(1);  // the timer passed 3 s
  EXPECT_EQ(effect->sweeps(), 1);
  EXPECT_TRUE(shineObject->activeSelf());
  // Half of the 200 by 100 size on either side of the centre: the sweep goes from (-100, 50) to
  // the opposite corner (100, -50).
  EXPECT_EQ(shineObject->transform().localPosition, (Engine::Vector3{-100, 50, 0}));
  h.StepSeconds(1.25);
  EXPECT_FALSE(shineObject->activeSelf());
  EXPECT_EQ(shineObject->transform().localPosition, (Engine::Vector3{100, -50, 0}));
  h.StepSeconds(2.5);
  EXPECT_EQ(effect->sweeps(), 2);
}

// Neither a parent picture nor the two image fields are set. The 8 s run past the time at which
// the test above has counted two sweeps, so the zero shows that skipped sweeps are not counted.
TEST(GlossyAnimationTest, WithoutAPictureAboveItDoesNothingAtStart) {
  Engine::Testing::FrameHarness h(0.25);
  GameObject* glossy = GameObject::Create("GlossyAnimation");
  auto* effect = glossy->AddComponent<GlossyAnimation>();
  h.StepSeconds(8);  // sweeps with no shine set are skipped
  EXPECT_EQ(effect->sweeps(), 0);
}

TEST(AnimatorHelpersTest, BadgeJumpsUnlessStoppedAndTriggerSetterAndIsPlaying) {
  Engine::Testing::FrameHarness h(0.25);
  GameObject* o = GameObject::Create("badge");
  o->SetActive(false);
  auto* animator = o->AddComponent<Engine::Animator>();
  animator->controller = Testing::AppearController();
  auto* badge = o->AddComponent<BadgeAnimation>();
  badge->_animator = animator;
  auto* setter = o->AddComponent<AnimatorTriggerSetter>();
  setter->_animator = animator;
  o->SetActive(true);
  // Activation alone puts the animator in its default state "wait"; the badge asks for "jump" only
  // once a frame has run.
  EXPECT_TRUE(AnimatorExtensions::IsPlaying(*animator, "wait"));
  h.Step(1);
  EXPECT_TRUE(AnimatorExtensions::IsPlaying(*animator, "jump"));
  EXPECT_FALSE(AnimatorExtensions::IsPlaying(*animator, "wait"));
  badge->Stop();
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(badge->_autoPlayAnimation);
  badge->Play();
  EXPECT_TRUE(animator->enabled());
  // The trigger's transition leads to "appear", and the state is found under its layer-qualified
  // name as well as under the short names used above.
  setter->SetTrigger("show");
  h.Step(1);
  EXPECT_TRUE(AnimatorExtensions::IsPlaying(*animator, "Base Layer.appear"));

  GameObject* stopped = GameObject::Create("stopped");
  stopped->SetActive(false);
  auto* quiet = stopped->AddComponent<Engine::Animator>();
  quiet->controller = Testing::AppearController();
  auto* quietBadge = stopped->AddComponent<BadgeAnimation>();
  quietBadge->_animator = quiet;
  stopped->SetActive(true);
  // Stop comes before the first frame, so the automatic jump never starts and the animator is left
  // in "wait".
  quietBadge->Stop();
  h.Step(1);
  EXPECT_TRUE(AnimatorExtensions::IsPlaying(*quiet, "wait"));
}

// An empty component that serves only as the type for TransformExtensions to add and search for.
class Marker : public Engine::ComponentBase<Marker> {};

// Three markers exist: one directly under the root, one under "row" and one under the inactive
// "hidden". The search goes below direct children but passes over the inactive branch, hence 2.
// Only the markers' own objects go, not the parents that held them.
TEST(TransformExtensionsTest, DestroysTheObjectsOfActiveMarkersAndAddsChildren) {
  Engine::Testing::FrameHarness h;
  GameObject* root = GameObject::Create("board");
  TransformExtensions::AddChild<Marker>(root);
  Marker* deep = TransformExtensions::AddChild<Marker>(GameObject::Create("row", root));
  GameObject* hidden = GameObject::Create("hidden", root);
  TransformExtensions::AddChild<Marker>(hidden);
  hidden->SetActive(false);
  EXPECT_EQ(deep->gameObject()->parent()->name(), "row");
  EXPECT_EQ(TransformExtensions::DestroyChildren<Marker>(root), 2);
  // The children are counted after a frame, when the destroyed objects have left the tree.
  h.Step(1);
  EXPECT_EQ(root->childCount(), 2u);  // "row" and "hidden" stay
  EXPECT_EQ(hidden->childCount(), 1u);
}

}  // namespace
}  // namespace Velmo::UI
