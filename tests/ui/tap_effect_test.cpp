// The touch ripple at the positions where fingers go down, the story
// curtain's slide with its hand-over to the story, and the animated switch,
// each from its layout file with the frames stepped.
#include "ui/tap_effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_driver.h"
#include "ui/curtain_move.h"
#include "ui/decorative_widgets.h"
#include "ui_test_support.h"

namespace Velmo::UI {
namespace {

using Engine::GameObject;

class LayoutWidgetTest : public Testing::UITest {
 protected:
  GameObject* Instantiate(const char* layout, GameObject* parent = nullptr) {
    const Engine::Prototype prototype = Engine::Resources::Load(layout);
    return prototype ? harness.runtime().Instantiate(*prototype, parent) : nullptr;
  }
};

// The ripples on screen, in the order they came.
std::vector<GameObject*> Ripples(Engine::Runtime& runtime) {
  std::vector<GameObject*> out;
  for (Engine::Image* image : runtime.FindObjectsOfType<Engine::Image>())
    if (image->sprite == "tap_ripple" && image->gameObject()->activeInHierarchy() && !image->gameObject()->parent())
      out.push_back(image->gameObject());
  return out;
}

TEST_F(LayoutWidgetTest, EachNewTouchSpawnsARippleWhereTheFingerWentDownForASecond) {
  GameObject* eye = GameObject::Create("MainCamera");
  eye->SetTag("MainCamera");
  eye->transform().localPosition = {0, 0, -10};
  eye->AddComponent<Engine::Camera>()->orthographicSize = 5;
  ASSERT_NE(Instantiate("components/effect/TapEffect"), nullptr);
  harness.Step(1);
  ASSERT_TRUE(Ripples(harness.runtime()).empty()) << "the template stays hidden";

  // Screen 1136 x 640 and a camera of size 5: 8.875 world units either side.
  struct Case {
    Engine::Vector3 screen, world;
  };
  const Case cases[] = {
      {{568, 320, 0}, {0, 0, -5}},
      {{0, 0, 0}, {-8.875f, -5, -5}},
      {{1136, 480, 0}, {8.875f, 2.5f, -5}},
  };
  for (const Case& c : cases) Engine::Input::BeginTouch(c.screen);
  harness.Step(1);
  std::vector<GameObject*> ripples = Ripples(harness.runtime());
  ASSERT_EQ(ripples.size(), 3u);
  for (size_t i = 0; i < ripples.size(); ++i) {
    SCOPED_TRACE(i);
    const Engine::Vector3 p = ripples[i]->position();
    EXPECT_NEAR(p.x, cases[i].world.x, 1e-4f);
    EXPECT_NEAR(p.y, cases[i].world.y, 1e-4f);
    EXPECT_NEAR(p.z, cases[i].world.z, 1e-4f);
  }

  // Fingers that stay down spawn nothing more; a new touch spawns one more.
  harness.StepSeconds(0.5);
  EXPECT_EQ(Ripples(harness.runtime()).size(), 3u);
  Engine::Input::BeginTouch({100, 100, 0});
  harness.Step(1);
  EXPECT_EQ(Ripples(harness.runtime()).size(), 4u);
  harness.StepSeconds(0.6);
  EXPECT_EQ(Ripples(harness.runtime()).size(), 1u) << "the first three are gone after a second";
  harness.StepSeconds(0.6);
  EXPECT_TRUE(Ripples(harness.runtime()).empty());
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

// A tap through the UI driver is a finger on the screen where the button is.
TEST_F(LayoutWidgetTest, ATapOnAButtonSpawnsItsRippleWhereTheButtonIs) {
  GameObject* eye = GameObject::Create("MainCamera");
  eye->SetTag("MainCamera");
  eye->transform().localPosition = {0, 0, -10};
  eye->AddComponent<Engine::Camera>()->orthographicSize = 5;
  ASSERT_NE(Instantiate("components/effect/TapEffect"), nullptr);
  GameObject* button = GameObject::Create("Button");
  button->AddComponent<Engine::Button>();
  button->transform().localPosition = {2.5f, -1, 0};
  harness.Step(1);
  ASSERT_TRUE(Engine::UIDriver::Tap(button));
  harness.Step(1);
  const std::vector<GameObject*> ripples = Ripples(harness.runtime());
  ASSERT_EQ(ripples.size(), 1u);
  EXPECT_NEAR(ripples[0]->position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(ripples[0]->position().y, -1, 1e-4f);
}

// The story's root and front picture as the curtain sees them.
class FrontImageStandIn : public Engine::ComponentBase<FrontImageStandIn>,
                          public IStoryFrontImageNext,
                          public IStoryFrontImageMask {
 public:
  void OnClickFrontImageNext() override { ++nextSteps; }
  void HideToNextMask() override { maskHidden = true; }
  int nextSteps = 0;
  bool maskHidden = false;
};

TEST_F(LayoutWidgetTest, TheCurtainShowsTheNextMarkThenSlidesAwayAndTheStoryGoesOn) {
  GameObject* story = GameObject::Create("Story");
  auto* front = story->AddComponent<FrontImageStandIn>();
  GameObject* curtain = Instantiate("components/effect/CurtainMove", story);
  ASSERT_NE(curtain, nullptr);
  GameObject* next = curtain->Find("Next");
  harness.Step(1);
  EXPECT_TRUE(front->maskHidden) << "the tap-for-next mask goes at once";
  EXPECT_EQ(front->nextSteps, 0);

  harness.StepSeconds(0.8);
  EXPECT_FLOAT_EQ(next->transform().localPosition.x, 0);
  EXPECT_FLOAT_EQ(curtain->transform().localPosition.x, 0) << "a beat before the curtain moves";
  EXPECT_EQ(front->nextSteps, 0);
  harness.StepSeconds(0.5);
  EXPECT_EQ(front->nextSteps, 1);
  EXPECT_LT(curtain->transform().localPosition.x, 0);

  Engine::Handle<GameObject> handle(curtain);
  ASSERT_TRUE(harness.RunUntil([&] { return !handle.get(); }, 12));
  EXPECT_EQ(front->nextSteps, 1);
  EXPECT_EQ(story->childCount(), 0u);
}

constexpr const char* kSwitchController = R"({
  "defaultState": "off",
  "states": [{"name": "off", "length": 0.2}, {"name": "on", "length": 0.2}],
  "transitions": [{"parameter": "IsOn", "value": true, "to": "on"},
                  {"parameter": "IsOn", "value": false, "to": "off"}]
})";

TEST_F(LayoutWidgetTest, TheSwitchAnimatesToTheTogglesState) {
  GameObject* object = Instantiate("components/decor/SwitchToggle");
  ASSERT_NE(object, nullptr);
  auto controller = Engine::AnimatorController::Read(kSwitchController);
  ASSERT_TRUE(controller);
  auto* animator = object->GetComponent<Engine::Animator>();
  animator->SetController(*controller);
  auto* toggle = object->GetComponent<Engine::Toggle>();
  auto* sw = object->GetComponent<SwitchToggle>();
  harness.Step(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("off"));

  toggle->SetIsOn(true);  // as a tap does: the change event
  harness.Step(2);
  EXPECT_TRUE(sw->IsOn());
  EXPECT_TRUE(animator->GetBool("IsOn"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("on"));
  harness.StepSeconds(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("on")) << "the state is not replayed";

  sw->SetIsOn(false);
  harness.Step(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("off"));
}

}  // namespace
}  // namespace Velmo::UI
