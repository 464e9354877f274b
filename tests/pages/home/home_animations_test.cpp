// The small animations of the home page as a player sees it, over the app
// against the local servers: the shown badges jump once the page's entry has
// played, and a tap anywhere leaves a ripple where the finger went down,
// gone a second later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "pages/home/mypage/mypage_controller.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/animator_helpers.h"
#include "ui/popup_manager.h"
#include "ui/tap_effect.h"

namespace Velmo::HomeTests {
namespace {

using Pages::Home::MypageController;

// The ripples shown now.
std::vector<const Engine::GameObject*> Ripples() {
  std::vector<const Engine::GameObject*> out;
  for (const Engine::Image* image : Engine::Runtime::Current().FindObjectsOfType<Engine::Image>())
    if (image->sprite == "tap_ripple" && image->gameObject()->activeInHierarchy()) out.push_back(image->gameObject());
  return out;
}

class HomeAnimationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(home.StepUntil([&] {
      if (UI::PopupManager::instance().OpenedPopupCount() > 0 && TopIsReady()) UI::PopupManager::instance().Clear();
      const MypageController* page = Engine::Runtime::Current().FindObjectOfType<MypageController>();
      return page && page->isBackKeyArmed() && UI::PopupManager::instance().OpenedPopupCount() == 0 &&
             !home.session->IsBusy();
    })) << Engine::UIDump::Dump();
  }
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  Testing::TempFolder dir;
  HomeSession home;
};

TEST_F(HomeAnimationsTest, TheShownBadgesJumpOnceTheEntryHasPlayed) {
  int shown = 0;
  for (UI::BadgeAnimation* badge : Engine::Runtime::Current().FindObjectsOfType<UI::BadgeAnimation>()) {
    if (!badge->gameObject()->activeInHierarchy()) continue;
    SCOPED_TRACE(Engine::UIDriver::PathOf(badge->gameObject()));
    ++shown;
    const auto* animator = badge->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->enabled());
    ASSERT_TRUE(animator->hasState()) << "the content set holds the badge's controller";
    EXPECT_TRUE(UI::AnimatorExtensions::IsPlaying(*animator, UI::BadgeAnimation::kJumpState));
  }
  EXPECT_GT(shown, 0) << "the fixture player has presents: " << Engine::UIDump::Dump();
}

// The ripple shows over the page where the finger went down and is gone a
// second later; it is no part of the screen's text.
TEST_F(HomeAnimationsTest, ATapLeavesARippleOnTheScreenForASecond) {
  ASSERT_NE(Engine::Runtime::Current().FindObjectOfType<UI::TapEffect>(), nullptr) << "installed at start-up";
  EXPECT_TRUE(Ripples().empty());
  // A button that leads nowhere in the content set: the player stays home.
  const std::string path = "AppliSceneManager/MainContent/FriendButton";
  ASSERT_TRUE(Engine::UIDriver::Tap(path));
  home.session->Step();
  const std::vector<const Engine::GameObject*> ripples = Ripples();
  ASSERT_EQ(ripples.size(), 1u);
  const Engine::GameObject* button = Engine::UIDriver::Find(path);
  ASSERT_NE(button, nullptr);
  EXPECT_NEAR(ripples[0]->position().x, button->position().x, 1.0f);
  EXPECT_NEAR(ripples[0]->position().y, button->position().y, 1.0f);
  EXPECT_EQ(home.session->DumpUI().find("tap_ripple"), std::string::npos);
  // Still there just before its second is out, gone after.
  const int frames = static_cast<int>(UI::TapEffect::kLifeSeconds / home.session->FrameSeconds());
  for (int i = 0; i < frames - 3; ++i) home.session->Step();
  EXPECT_EQ(Ripples().size(), 1u);
  for (int i = 0; i < 6; ++i) home.session->Step();
  EXPECT_TRUE(Ripples().empty());
}

}  // namespace
}  // namespace Velmo::HomeTests
