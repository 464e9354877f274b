// The banner slider from its layout file: the list shown for one, two and
// three banners, the dots of a doubled list, the automatic slide on game
// time that a drag holds off, the arrows (the left one goes back), and no
// banner at all.
#include "pages/home/widgets/event_banner_slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "tests/boot/booted_app.h"

namespace Velmo::Pages::Home {
namespace {

using Banner = EventBannerSlider::Banner;

std::vector<Banner> Banners(int count) {
  std::vector<Banner> list;
  for (int i = 1; i <= count; ++i) {
    Banner b;
    b.id = i;
    b.imageJa = "banner_" + std::to_string(i);
    b.transition = "lesson";
    list.push_back(b);
  }
  return list;
}

class BannerSliderTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    auto layout = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                                "resources/components/mypage/EventBannerSlider.json");
    ASSERT_TRUE(layout) << layout.error;
    slider = harness.runtime().Instantiate(*layout.root, nullptr)->GetComponent<EventBannerSlider>();
    ASSERT_NE(slider, nullptr);
    dots = slider->gameObject()->Find("SliderDot")->GetComponent<App::SliderDot>();
  }

  bool Shown(const char* child) const {
    Engine::GameObject* o = slider->gameObject()->Find(child);
    return o && o->activeInHierarchy();
  }
  // The index of the active dot, -1 for none.
  int ActiveDot() const {
    for (size_t i = 0; i < dots->dotCount(); ++i)
      if (dots->dot(i)->sprite == dots->activeImage()) return static_cast<int>(i);
    return -1;
  }
  // Waits for a jump of the slider to end.
  void Settle() { harness.StepSeconds(0.5); }

  EventBannerSlider* slider = nullptr;
  App::SliderDot* dots = nullptr;
};

TEST_F(BannerSliderTest, OneBannerNeitherLoopsNorShowsArrowsOrDotsAndKeepsReturningToItself) {
  slider->Initialize(Banners(1));
  EXPECT_EQ(slider->bannerList().size(), 1u);
  EXPECT_FALSE(Shown("Next"));
  EXPECT_FALSE(Shown("Prev"));
  EXPECT_FALSE(Shown("SliderDot"));
  harness.StepSeconds(5.5);
  Settle();
  EXPECT_EQ(slider->selectedIndex(), 0);
  EXPECT_TRUE(Shown("Scroller/Cell 0"));
}

TEST_F(BannerSliderTest, TwoBannersAreListedTwiceWithTwoDots) {
  slider->Initialize(Banners(2));
  ASSERT_EQ(slider->bannerList().size(), 4u);
  EXPECT_EQ(slider->bannerList()[2].id, 1);
  EXPECT_EQ(slider->bannerList()[3].id, 2);
  ASSERT_EQ(dots->dotCount(), 2u);
  const int expectedDot[] = {1, 0, 1, 0};
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(Engine::UIDriver::Tap("EventBannerSlider/Next"));
    Settle();
    EXPECT_EQ(slider->selectedIndex(), (step + 1) % 4);
    EXPECT_EQ(ActiveDot(), expectedDot[step]) << "cell 2 has dot 0, cell 3 dot 1";
  }
}

TEST_F(BannerSliderTest, TheSlideRunsEveryFiveSecondsOfGameTimeAndLoopsToTheFirst) {
  slider->Initialize(Banners(3));
  EXPECT_EQ(dots->dotCount(), 3u);
  EXPECT_TRUE(Shown("Next"));
  harness.StepSeconds(4.8);
  EXPECT_EQ(slider->selectedIndex(), 0) << "not before 5 s";
  harness.StepSeconds(0.4);
  Settle();
  EXPECT_EQ(slider->selectedIndex(), 1);
  harness.StepSeconds(5.2);
  Settle();
  EXPECT_EQ(slider->selectedIndex(), 2);
  EXPECT_EQ(ActiveDot(), 2);
  harness.StepSeconds(5.2);
  Settle();
  EXPECT_EQ(slider->selectedIndex(), 0) << "after the last comes the first";
  EXPECT_EQ(ActiveDot(), 0);
}

TEST_F(BannerSliderTest, TheArrowsGoBothWaysRoundTheLoopAndRestartTheCount) {
  slider->Initialize(Banners(3));
  struct Case {
    const char* arrow;
    int selected;
  };
  // From the first banner: left goes to the last, right back to the first.
  const Case cases[] = {{"Prev", 2}, {"Prev", 1}, {"Next", 2}, {"Next", 0}, {"Next", 1}, {"Prev", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " to " + std::to_string(c.selected));
    harness.StepSeconds(3.0);
    ASSERT_TRUE(Engine::UIDriver::Tap(std::string("EventBannerSlider/") + c.arrow));
    Settle();
    EXPECT_EQ(slider->selectedIndex(), c.selected);
    EXPECT_EQ(ActiveDot(), c.selected);
    EXPECT_LT(slider->autoSlideTimeCounter(), 1.0f) << "a button's move starts the count again";
  }
}

TEST_F(BannerSliderTest, ADragHoldsTheAutomaticSlideOff) {
  slider->Initialize(Banners(3));
  harness.StepSeconds(4.0);
  const Engine::UIDriver::PathPoint path[] = {{{0, 0}, 0}, {{-10, 0}, 0.1}, {{-20, 0}, 3.0}, {{-20, 0}, 0.1}};
  ASSERT_TRUE(Engine::UIDriver::DragPath("EventBannerSlider/Scroller", path));
  EXPECT_LT(slider->autoSlideTimeCounter(), 1.0f) << "the counter stays at 0 while the finger moves the list";
}

TEST_F(BannerSliderTest, ATapOnABannerFollowsItsTransition) {
  std::vector<Banner> banners = Banners(2);
  banners[1].transition = "gacha/?gacha_id=7";
  slider->Initialize(banners);
  auto* cell = slider->gameObject()->Find("Scroller/Cell 0")->GetComponent<EventBannerCell>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->banner().id, 1);
  EXPECT_TRUE(cell->hasTapAction());
  ASSERT_TRUE(Engine::UIDriver::Tap("EventBannerSlider/Scroller/Cell 0"));
  EXPECT_EQ(Game::AppliSceneManager::instance().pageName(), "lesson_list");
}

TEST_F(BannerSliderTest, WithNoBannerTheSlideDoesNothing) {
  slider->Initialize({});
  EXPECT_FALSE(Shown("Next"));
  harness.StepSeconds(12.0);
  EXPECT_EQ(slider->selectedIndex(), 0);
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

}  // namespace
}  // namespace Velmo::Pages::Home
