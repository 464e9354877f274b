// The result gauges, the gauge marker, mission rows, the countdown text and
// the tab button, each from its layout file, on stepped frames.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/popups/shell_widgets.h"
#include "app/shell/config.h"
#include "app/widgets/circle_slider_accessory_image.h"
#include "app/widgets/count_down_time_text.h"
#include "app/widgets/lesson_result_user_level.h"
#include "app/widgets/memory_button.h"
#include "app/widgets/mission_list_item.h"
#include "app/widgets/touch_screen_image.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/rect_transform.h"
#include "framework/game/game_date_time.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;

// Puts small widgets through their states and reads back text, slider values, sprites and active
// flags. Open() instantiates a widget from its layout file, the test sets it up through its
// component, and the harness steps frames before what moves over time is read. Time comes from two
// sources: frames stepped by the harness, and the server clock that Advance() moves for the
// countdown. Texts come from a small message table written by SetUp, which must be in place before
// a widget formats a fraction or shows the countdown placeholder.
class SmallWidgetsTest : public ::testing::Test {
 protected:
  SmallWidgetsTest() : harness(0.1) {}
  void SetUp() override {
    // Layouts name their components by type, so the shell widget types are registered before
    // Open() instantiates a layout.
    RegisterShellWidgetTypes();
    const std::string package = dir.path() + "/package";
    std::filesystem::create_directories(package);
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // UseFolder is given the folder. Both text columns hold the same strings, so the expected
    // texts do not depend on which one is read.
    std::ofstream(package + "/message.csv") << "id,messageId,message,messageKo\n"
                                               "470,form_fraction,{0}/{1},{0}/{1}\n"
                                               "770,label_no_countdown,--:--:--,--:--:--\n";
    Game::MasterDataManager::instance().UseFolder(package);
  }
  void TearDown() override {
    // The master data, cache, messages and resources are reached through statics and would outlive
    // the fixture, so the next test would start with this test's table.
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    MasterData::MessageServices::Reset();
    Engine::Resources::Clear();
  }

  GameObject* Open(const std::string& name) {
    auto layout = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() / "resources/components/widgets" /
                                                (name + ".json"));
    // EXPECT, not ASSERT, because the function returns a value and ASSERT needs a void function. A
    // failed read is recorded and gives null.
    EXPECT_TRUE(layout) << layout.error;
    return layout ? harness.runtime().Instantiate(*layout.root, nullptr) : nullptr;
  }
  static std::string TextAt(GameObject* root, const char* path) {
    // "." means the root itself, for a widget whose Text sits on its top object, as with the
    // countdown. Other paths go through Find and must exist.
    GameObject* object = std::string_view(path) == "." ? root : root->Find(path);
    return object->GetComponent<Engine::Text>()->text;
  }
  static float SliderAt(GameObject* root, const char* path) {
    return root->Find(path)->GetComponent<Engine::Slider>()->value();
  }
  // Moves the server clock on.
  static void Advance(double seconds) {
    // The shift is relative to the present time, so repeated calls add up. No frame runs here;
    // callers step the harness afterwards.
    Game::GameDateTime::Reset(Game::GameDateTime::Now() + Engine::TimeSpan::FromSeconds(seconds));
  }

  // Declared before the harness and therefore destroyed after it, so the folder object outlives
  // the runtime.
  Testing::TempFolder dir;
  Engine::Testing::FrameHarness harness;
};

TEST_F(SmallWidgetsTest, CountdownTextAtItsBounds) {
  struct Case {
    long long seconds;
    const char* text;
  };
  // 3725 is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. Negative values show as zero, 359999 is the
  // last second that fits two hour digits, and from 360000 (100 hours) the text stays at 99:99:99.
  const Case cases[] = {{-5, "00:00:00"},     {0, "00:00:00"},      {59, "00:00:59"},    {3725, "01:02:05"},
                        {359999, "99:59:59"}, {360000, "99:99:99"}, {400000, "99:99:99"}};
  for (const Case& c : cases) EXPECT_EQ(CountDownTimeText::FormatSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(SmallWidgetsTest, CountdownRunsItsActionOnceBelowZeroAndStops) {
  GameObject* root = Open("CountDownTimeText");
  auto* countdown = root->GetComponent<CountDownTimeText>();
  EXPECT_FALSE(countdown->IsCounting());
  int finished = 0;
  countdown->SetTime(3725, [&] { ++finished; });
  // 3725 - 1.5 leaves about 3723.5 seconds, shown as 01:02:03; the fraction does not show.
  Advance(1.5);
  harness.Step(1);
  EXPECT_EQ(TextAt(root, "."), "01:02:03");
  countdown->SetNotCountDownText();
  EXPECT_EQ(TextAt(root, "."), "--:--:--");
  EXPECT_TRUE(countdown->IsCounting()) << "the label does not stop the count";
  // The clock has now moved 3725.5 seconds in total, half a second past the time set, so the
  // remainder is below zero and the action is due.
  Advance(3724);
  harness.Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(TextAt(root, "."), "00:00:00");
  EXPECT_FALSE(countdown->IsCounting());
  Advance(10);
  harness.Step(2);
  EXPECT_EQ(finished, 1);
}

TEST_F(SmallWidgetsTest, ResultLevelShowsTheFractionAndGaugesAndNeverDividesByZero) {
  GameObject* root = Open("LessonResultUserLevel");
  auto* level = root->GetComponent<LessonResultUserLevel>();
  // The level spans 1800 - 1200 = 600. The level gauge takes 1500 - 1200 = 300, so 0.5; the text
  // and the extra gauge add the last argument, 300 + 200 = 500, so 500/600 and 0.8333.
  level->SetData(12, 1500, 1200, 1800, 200);
  EXPECT_EQ(TextAt(root, "Level"), "12");
  EXPECT_EQ(TextAt(root, "Exp"), "500/600");
  EXPECT_FLOAT_EQ(SliderAt(root, "LevelGauge"), 0.5f);
  EXPECT_NEAR(SliderAt(root, "ExtraGauge"), 0.8333f, 1e-3);

  // At the highest level the level's span is empty: full gauges.
  level->SetData(50, 9000, 9000, 9000, 0);
  EXPECT_EQ(TextAt(root, "Exp"), "0/0");
  EXPECT_FLOAT_EQ(SliderAt(root, "LevelGauge"), 1.0f);
  EXPECT_FLOAT_EQ(SliderAt(root, "ExtraGauge"), 1.0f);
  // An unguarded float division would be 0/0 here, which is NaN and would reach the slider.
  EXPECT_FALSE(std::isnan(LessonResultUserLevel::Fraction(5, 5, 5)));
}

TEST_F(SmallWidgetsTest, ResultLevelAnimationWaitsHalfASecondAndSkipStopsWithoutCallback) {
  GameObject* root = Open("LessonResultUserLevel");
  auto* level = root->GetComponent<LessonResultUserLevel>();
  int done = 0;
  level->StartAnimation(0.2f, 0.8f, [&] { ++done; });
  EXPECT_FLOAT_EQ(SliderAt(root, "ExtraGauge"), 0.0f);
  // Still inside the half-second wait: the gauge stands at its start value, yet the animation
  // already counts as playing.
  harness.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(SliderAt(root, "LevelGauge"), 0.2f);
  EXPECT_TRUE(level->IsPlayingAnimation());
  harness.StepSeconds(1.3);
  EXPECT_FLOAT_EQ(SliderAt(root, "LevelGauge"), 0.8f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(level->IsPlayingAnimation());

  auto* marker = root->Find("Marker")->GetComponent<CircleSliderAccessoryImage>();
  level->StartExtraAnimation(0.3f, 0.6f, [&] { ++done; });
  // Also inside the wait, so the marker must still have its normal sprite.
  harness.StepSeconds(0.3);
  EXPECT_EQ(marker->sprite(), "gauge_marker") << "the extra look comes when the tween moves";
  // Skipping leaves the gauge at the start value 0.3 instead of jumping to 0.6, and the two
  // seconds that follow must not bring the callback either.
  level->SkipAnimation();
  harness.StepSeconds(2);
  EXPECT_FLOAT_EQ(SliderAt(root, "ExtraGauge"), 0.3f);
  EXPECT_EQ(done, 1);
  // A skipped animation can be started again. 0.7 seconds is past the wait, so the sprite has
  // changed; after 1.7 seconds the callback has run.
  level->StartExtraAnimation(0.3f, 0.6f, [&] { ++done; });
  harness.StepSeconds(0.7);
  EXPECT_EQ(marker->sprite(), "gauge_marker_extra");
  harness.StepSeconds(1);
  EXPECT_EQ(done, 2);
}

TEST_F(SmallWidgetsTest, TheMarkerRidesTheCircleClockwiseFromTheTop) {
  GameObject* root = Open("LessonResultUserLevel");
  auto* marker = root->Find("Marker")->GetComponent<CircleSliderAccessoryImage>();
  struct Case {
    float value, x, y, angle;
  };
  // The angle is -360 times the value, and the position is 110 x sin and 110 x cos of the
  // clockwise angle: 0.25 gives (110, 0) and -90 degrees.
  const Case cases[] = {{0, 0, 110, 0}, {0.25f, 110, 0, -90}, {0.5f, 0, -110, -180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The value is set on the gauge's slider, not on the marker; one frame later the marker has
    // followed it.
    root->Find("LevelGauge")->GetComponent<Engine::Slider>()->SetValue(c.value);
    harness.Step(1);
    const Engine::Vector3 p = marker->gameObject()->transform().localPosition;
    EXPECT_NEAR(p.x, c.x, 1e-3);
    EXPECT_NEAR(p.y, c.y, 1e-3);
    EXPECT_FLOAT_EQ(marker->gameObject()->GetComponent<Engine::RectTransform>()->localEulerAngles.z, c.angle);
  }
}

TEST_F(SmallWidgetsTest, MissionRowCapsTheProgressAndATargetOfZeroShowsFull) {
  struct Case {
    int value, count;
    bool achieved;
    const char* text;
    float gauge;
  };
  // The count is cut to the target, so 7 of 5 shows 5/5. The last row has a full gauge but is not
  // achieved: the cleared marks follow the flag passed in, not the gauge.
  const Case cases[] = {
      {5, 7, true, "5/5", 1.0f}, {4, 1, false, "1/4", 0.25f}, {0, 0, false, "0/0", 1.0f},  // nothing to reach
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameObject* root = Open("MissionListItem");
    auto* row = root->GetComponent<MissionListItem>();
    Logic::Mission mission;
    mission.value = c.value;
    row->Initialize(mission, c.count, c.achieved);
    EXPECT_EQ(TextAt(root, "Progress"), c.text);
    EXPECT_FLOAT_EQ(SliderAt(root, "Gauge"), c.gauge);
    EXPECT_EQ(root->Find("Cleared")->activeSelf(), c.achieved);
    EXPECT_EQ(root->Find("Star")->GetComponent<MissionIcon>()->IsCleared(), c.achieved);
    harness.runtime().Destroy(root);
    harness.Step(1);
  }
}

TEST_F(SmallWidgetsTest, TabButtonShowsItsActiveLook) {
  GameObject* root = Open("MemoryButton");
  auto* button = root->GetComponent<MemoryButton>();
  auto* label = root->Find("Label")->GetComponent<UI::TextBase>();
  button->Initialize();
  EXPECT_FALSE(root->Find("Active")->activeSelf());
  button->Active();
  EXPECT_TRUE(root->Find("Active")->activeSelf());
  EXPECT_EQ(label->colorType, static_cast<std::uint32_t>(Config::ColorType::D));
  button->Deactive();
  EXPECT_FALSE(root->Find("Active")->activeSelf());
  EXPECT_EQ(label->colorType, static_cast<std::uint32_t>(Config::ColorType::C));
}

TEST_F(SmallWidgetsTest, TheTapPromptBlinksInCyclesOfOneAndAHalfSecondsAndRestartsOnEveryShow) {
  GameObject* root = Open("TouchScreenImage");
  auto* image = root->GetComponent<Engine::Image>();
  struct Step {
    double seconds;
    float alpha;
  };
  // In over 0.5 s, held 0.5 s, out over 0.5 s, and in again.
  const Step steps[] = {{0.0, 0.0f}, {0.5, 1.0f}, {0.5, 1.0f}, {0.5, 0.0f}, {0.5, 1.0f}};
  double at = 0;
  // The seconds are steps from the row before, so the checks fall at 0, 0.5, 1.0, 1.5 and 2.0; the
  // last is 0.5 into the second cycle.
  for (const Step& s : steps) {
    at += s.seconds;
    SCOPED_TRACE(at);
    harness.StepSeconds(s.seconds);
    EXPECT_NEAR(image->alpha(), s.alpha, 0.05);
  }
  root->SetActive(false);
  harness.StepSeconds(0.3);
  // The value itself does not matter here, just that it stays the same over the next half second.
  const float hiddenAlpha = image->alpha();
  harness.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(image->alpha(), hiddenAlpha) << "stopped while hidden";
  root->SetActive(true);
  // Read before any frame is stepped: the reset happens on activation, not on the following frame.
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f) << "every show starts from invisible";
  harness.StepSeconds(0.5);
  EXPECT_NEAR(image->alpha(), 1.0f, 0.05);
}

}  // namespace
}  // namespace Velmo::App
