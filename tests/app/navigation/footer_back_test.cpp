// The footer and the animation sound effects as the app's start-up installs
// them (the navigator fixture's app), with the page bundles served by the
// local asset store: the footer's back button runs the extra callback and
// the page's own action, goes back in the history like the device back key
// once a page change dropped that action, and an animation event's sound
// effect plays on the effects channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/navigation/navigation_seams.h"
#include "app/tutorial/tutorial_manager.h"
#include "assets/download/download_manager.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "engine/anim/animator.h"
#include "engine/core/resources.h"
#include "engine/media/audio_source.h"
#include "engine/ui/ui_driver.h"
#include "tests/app/navigation/navigator_fixture.h"
#include "tests/engine/media/wave_bytes.h"
#include "tests/ui/animation_test_support.h"
#include "ui/animation_controller.h"
#include "ui/footer.h"

namespace Velmo::AppTests {
namespace {

class BootedAppTest : public NavigatorTest {
 protected:
  void SetUp() override {
    NavigatorTest::SetUp();
    // The sound effect the animation event names, as a built-in clip.
    Engine::Resources::RegisterBytes("audio/se/se_pop", Engine::Testing::Wave(8, 1, 16));
  }
  void Open(const std::string& page) {
    nav().ChangePageSceneHistory(page, Param());
    ASSERT_TRUE(Settle());
  }
};

TEST_F(BootedAppTest, TheFootersBackButtonRunsThePagesActionThenGoesBackInTheHistory) {
  ASSERT_TRUE(UI::Footer::exists()) << "the start-up creates the footer";
  UI::Footer& footer = UI::Footer::instance();
  ASSERT_NE(footer.canvasGroup(), nullptr) << "made from its layout";
  EXPECT_FALSE(footer.gameObject()->activeSelf()) << "hidden until a page shows it";
  EXPECT_EQ(App::AppBoot::UnsetSeams(), std::vector<std::string>{});
  EXPECT_EQ(harness->ErrorCount(), 0u);

  Open("a");
  Open("b");
  footer.SetVisible(true);
  ASSERT_EQ(footer.canvasGroup()->alpha, 1);
  std::vector<std::string> heard;
  footer.backButtonCallBack = [&] { heard.emplace_back("extra"); };
  footer.backButtonAction = [&] { heard.emplace_back("page"); };
  const std::string button = Engine::UIDriver::PathOf(footer.gameObject()) + "/BackButton";
  ASSERT_TRUE(Engine::UIDriver::Tap(button));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(heard, (std::vector<std::string>{"extra", "page"}));
  EXPECT_EQ(Pages(), std::vector<std::string>{"b"}) << "no history back while the page has its own";

  // The next page change drops the page's own action: the button now goes
  // back the device back key's way.
  Open("c");
  EXPECT_FALSE(footer.backButtonAction);
  heard.clear();
  ASSERT_TRUE(Engine::UIDriver::Tap(button));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(heard, std::vector<std::string>{"extra"});
  EXPECT_EQ(Pages(), std::vector<std::string>{"b"});
  EXPECT_EQ(nav().pageName(), "b");

  footer.SetVisible(false);
  EXPECT_EQ(footer.canvasGroup()->alpha, 0);
  EXPECT_FALSE(Engine::UIDriver::Tap(button)) << "a hidden footer takes no tap";
}

TEST_F(BootedAppTest, AnAnimationEventsSoundEffectPlaysOnTheEffectsChannel) {
  Engine::GameObject* object = Engine::GameObject::Create("Effect");
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->SetController(UI::Testing::AppearController());
  auto* controller = object->AddComponent<UI::AnimationController>();
  harness->Step(1);
  controller->AnimationStart("show", nullptr, false);
  // The event sits a quarter of a second into the clip.
  ASSERT_TRUE(RunUntil(
      [] {
        const auto lines = Engine::AudioSource::DescribeAll();
        return std::find(lines.begin(), lines.end(), "se: se_pop, playing") != lines.end();
      },
      30));
  EXPECT_EQ(animator->unreceivedEvents(), 0);
}

}  // namespace
}  // namespace Velmo::AppTests
