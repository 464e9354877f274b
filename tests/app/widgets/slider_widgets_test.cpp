// The page dots, the swipe slider driven by pointer paths, and the deck
// carousels read from their layout files over a player filled from the
// user-info fixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/popups/shell_widgets.h"
#include "app/settings/tutorial_step.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/lesson_deck_select_scroller.h"
#include "app/widgets/slidable_text_item.h"
#include "app/widgets/slide_item_pool.h"
#include "app/widgets/slider_dot.h"
#include "app/widgets/swipe_slider.h"
#include "app/widgets/velmo_param_slider.h"
#include "app/widgets/work_deck_select_scroller.h"
#include "engine/core/runtime.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "player/store/user_data.h"
#include "tests/player/fixture_file.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;
using Engine::UIDriver;
using Path = std::vector<UIDriver::PathPoint>;

struct UserInfo {
  Player::User User;
};
// The JSON reader sees only members listed here, so a field added to the struct must be added to
// this list as well. The empty brackets mean no base classes.
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

class SliderWidgetsTest : public ::testing::Test {
 protected:
  // A step is a sixtieth of a second; the glide distances and scroll waits below are worked out
  // from that.
  SliderWidgetsTest() : harness(1.0 / 60.0) {}
  void SetUp() override {
    RegisterShellWidgetTypes();
    package = std::filesystem::temp_directory_path() / ("velmo_sl_" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes running side by side from overwriting
    // or deleting each other's tables.
    std::filesystem::create_directories(package);
    // These counts come back in the carousel tests: three lesson decks and dots, four work decks.
    std::ofstream(package / "constant.csv") << "id,name,value\n1,lesson_deck,3\n2,work_deck,4\n";
    // The member limit does not rise steadily: it is 7 at levels 20 and 21 but 6 again at 142. A
    // player at 142 therefore has the seventh slot locked, and the level named for it is 20, the
    // first row that reaches 7. Changing a row here changes what the work carousel test expects.
    std::ofstream(package / "level.csv") << "id,totalExperience,maxLp,maxAp,maxWorkDeckMember,gradeId,rank\n"
                                            "1,0,0,0,6,1,1\n20,0,0,0,7,1,1\n21,0,0,0,7,1,1\n142,0,0,0,6,1,1\n"
                                            "150,0,0,0,10,1,1\n";
    std::ofstream(package / "message.csv")
        << "id,messageId,message,messageKo\n820,work_deck_extra_condition,Lv.{0},Lv.{0}\n";
    // Each stream above is a temporary that closes at the end of its statement, so the tables are
    // fully written before the manager is pointed at them.
    Game::MasterDataManager::instance().UseFolder(package);
    UserInfo info;
    ASSERT_TRUE(Engine::Json::Read(PlayerTests::ReadUserInfoFixture(), info).IsOk());
    Player::UserData::set_data(info.User);
  }
  // The driver, the master data and the messages are shared by the whole process, so they are
  // reset here to keep one test's tables out of the next. The folder goes last, once nothing is
  // set to read from it.
  void TearDown() override {
    UIDriver::Reset();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    MasterData::MessageServices::Reset();
    std::filesystem::remove_all(package);
  }
  GameObject* FromFile(const std::string& name) {
    auto read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() / "resources" / "components" /
                                              "widgets" / (name + ".json"));
    // A fatal assertion cannot be used in a function that returns a value, so a failed read is
    // recorded and null is returned. Callers here dereference the result straight away.
    EXPECT_TRUE(read) << read.error;
    return read ? harness.runtime().Instantiate(*read.root, nullptr) : nullptr;
  }
  // A basic slider of `count` items 100 wide.
  VelmoBasicSlider* MakeSlider(int count, bool ring, int start) {
    // The order matters: spacing and window are set first, the items are added next, and StartDraw
    // comes last to place them around the start index. Two neighbours on either side give five
    // holders, with the centre one at index 2.
    GameObject* root = FromFile("VelmoBasicSlider");
    auto* slider = root->GetComponent<VelmoBasicSlider>();
    slider->distancePerItem = 100;
    slider->Initialize(ring, false, 100, 2, 2);
    for (int i = 0; i < count; ++i) {
      GameObject* item = GameObject::Create("Item" + std::to_string(i));
      item->AddComponent<Engine::RectTransform>()->SetSize(80, 80);
      slider->AddInstantiateObj(item);
    }
    slider->StartDraw(start, 1);
    return slider;
  }

  Engine::Testing::FrameHarness harness;
  std::filesystem::path package;
};

TEST_F(SliderWidgetsTest, DotsAreRebuiltAndAnIndexOutsideLeavesAllInactive) {
  auto* dots = FromFile("SliderDot")->GetComponent<SliderDot>();
  dots->Initialize(3);
  // The second call replaces the first set of dots. After one step to let the old ones go, the
  // child count is 1 + 5 = 6; had they stayed it would be 1 + 3 + 5 = 9.
  dots->Initialize(5);
  harness.Step(1);
  ASSERT_EQ(dots->dotCount(), 5u);
  EXPECT_EQ(dots->gameObject()->childCount(), 6u);  // the hidden template and five dots
  EXPECT_EQ(dots->dot(0)->sprite, dots->activeImage());
  // Index 7 is outside 0 to 4. It is neither clamped to the last dot nor ignored, which would have
  // left dot 0 lit.
  dots->Active(7);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(dots->dot(i)->sprite, dots->deActiveImage());
  dots->Initialize(0);
  EXPECT_EQ(dots->dotCount(), 0u);
}

TEST_F(SliderWidgetsTest, SliderDragsChangeTheIndexAtHalfAnItem) {
  struct Case {
    const char* name;
    bool ring;
    int start;
    float dx;  // one move of the finger
    int expected;
  };
  // Items are 100 apart, so the index changes at 50: a drag of 50 goes from 4 to 3, and 40 stays
  // at 4. A negative drag goes forward. The list stops at its end while the ring wraps from 0 to
  // 4, and a single move of 300 still counts as one item, not three.
  const Case cases[] = {
      {"forward at the end of a list", false, 4, -60, 4},
      {"backward half an item", false, 4, 50, 3},
      {"backward under half", false, 4, 40, 4},
      {"ring backward from the first", true, 0, 60, 4},
      {"one event of 300 moves one item", false, 0, -300, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VelmoBasicSlider* slider = MakeSlider(5, c.ring, c.start);
    slider->gameObject()->SetName("Slider");
    ASSERT_TRUE(UIDriver::DragPath("Slider/holder_0", Path{{{0, 0}}, {{c.dx, 0}, 1.0 / 60}}));
    EXPECT_EQ(slider->current(), c.expected);
    // Each row names its slider "Slider", so the old one must be gone, a step later, before the
    // next row looks that path up.
    harness.runtime().Destroy(slider->gameObject());
    harness.Step(1);
  }
}

TEST_F(SliderWidgetsTest, RingButtonsAndTheGlideBackOnGameTime) {
  VelmoBasicSlider* slider = MakeSlider(5, true, 4);
  slider->additionalDisplayCount = 0;
  slider->ToNext();  // the index after the last is 0, which does not count
  EXPECT_EQ(slider->current(), 4);
  // Going backward the wrap does work: the index before 0 is 4.
  slider->set_current(0);
  slider->ToPrev();
  EXPECT_EQ(slider->current(), 4);

  // A drag of 30 leaves the items 30 off their holders; they glide back at
  // 1200 units a second once the finger lifts.
  harness.Step(30);
  // The thirty steps just taken let the glide left over from the button moves run out, so the
  // offset measured next comes from the drag alone.
  slider->gameObject()->SetName("Slider");
  ASSERT_TRUE(UIDriver::DragPath("Slider/holder_0", Path{{{0, 0}}, {{30, 0}}}));
  SlideItemPositionHolder* centre = slider->itemPositions()[2].get();
  EXPECT_FLOAT_EQ(centre->DistanceFromHolder().x, 30);
  harness.Step(1);
  // One step covers 1200 / 60 = 20 units, so 30 becomes 10.
  EXPECT_NEAR(centre->DistanceFromHolder().x, 10, 1e-3);
  harness.Step(1);
  // Another full 20 would overshoot to -10; the glide stops at the holder instead, at exactly 0.
  EXPECT_FLOAT_EQ(centre->DistanceFromHolder().x, 0);
}

TEST_F(SliderWidgetsTest, ZeroSpacingDoesNotDivideByZero) {
  GameObject* root = FromFile("VelmoBasicSlider");
  auto* slider = root->GetComponent<VelmoBasicSlider>();
  slider->distancePerItem = 0;
  slider->Initialize(false, false, 0, 2, 2);
  // A spacing of 0 is replaced by 1, and the borderline is half the spacing, the same rule that
  // gives 50 for items 100 apart.
  EXPECT_FLOAT_EQ(slider->distancePerItem, 1);
  EXPECT_FLOAT_EQ(slider->borderline, 0.5f);
}

TEST(SlideItemPoolTest, LinearEndsAndRingWraps) {
  LinearSlideItemPool<int> linear;
  RingSlideItemPool<int> ring;
  // An empty ring has nothing to wrap onto, so it answers -1 rather than dividing by a size of 0.
  EXPECT_EQ(ring.Index(3, 1), -1);
  EXPECT_FALSE(ring.Has(0));
  for (int i = 10; i < 15; ++i) {
    linear.Add(i);
    ring.Add(i);
  }
  struct Case {
    int offset, add, linearIndex, ringIndex;
  };
  // With five entries, 4 + 1 = 5 is past the end for the list and wraps to 0 in the ring. 2 - 13 =
  // -11 leaves a remainder of -1 in C++, so the ring has to add 5 to reach 4. The list gives -1
  // for a result outside 0 to 4.
  for (const Case& c :
       {Case{0, 0, 0, 0}, Case{4, 1, -1, 0}, Case{0, -1, -1, 4}, Case{2, -13, -1, 4}, Case{1, 3, 4, 4}}) {
    SCOPED_TRACE(c.offset * 100 + c.add);
    EXPECT_EQ(linear.Index(c.offset, c.add), c.linearIndex);
    EXPECT_EQ(ring.Index(c.offset, c.add), c.ringIndex);
  }
  EXPECT_EQ(linear.Get(5), nullptr);
  EXPECT_EQ(*ring.Get(-1), 14);
  // Removal is by value, not index: 12 sat at index 2, and 13 moves down into its place.
  ring.Remove(12);
  EXPECT_EQ(ring.size(), 4);
  EXPECT_EQ(*ring.Get(2), 13);
}

TEST_F(SliderWidgetsTest, RecordSliderRebindsFiveViewsToAThousandRecords) {
  auto* slider = FromFile("VelmoParamSlider")->GetComponent<VelmoParamSlider>();
  slider->Initialize(false, false, 200, 2, 2);
  for (int i = 0; i < 1000; ++i) slider->AddParam(std::any(std::to_string(i)));
  // A record of the wrong type is refused when added, which is why the pool still counts 1000
  // below.
  slider->AddParam(std::any(7));  // not the views' record type
  slider->StartDraw(0, 1);
  EXPECT_EQ(slider->paramPool()->size(), 1000);
  EXPECT_EQ(slider->displayItemPool()->size(), 5);
  for (int i = 0; i < 998; ++i) slider->ToNext();
  EXPECT_EQ(slider->current(), 998);
  // The first call goes from 998 to 999 and the second has no effect, as this slider is not a
  // ring.
  slider->ToNext();
  slider->ToNext();  // the end of the list
  EXPECT_EQ(slider->current(), 999);
  EXPECT_EQ(std::any_cast<std::string>(*slider->currentParam()), "999");
  std::vector<std::string> shown;
  for (const auto& h : slider->itemPositions()) {
    Engine::RectTransform* view = h->Get();
    shown.push_back(view ? view->gameObject()->GetComponent<SlidableTextItem>()->_label->text : "-");
  }
  // The current record sits in the middle, so at 999 the two holders after it have no record and
  // therefore no view.
  EXPECT_EQ(shown, (std::vector<std::string>{"997", "998", "999", "-", "-"}));
  for (int i = 0; i < 3; ++i) slider->ToPrev();
  EXPECT_EQ(slider->current(), 996);
  shown.clear();
  // No null check is needed here: around 996 the window runs from 994 to 998, all within the list.
  for (const auto& h : slider->itemPositions())
    shown.push_back(h->Get()->gameObject()->GetComponent<SlidableTextItem>()->_label->text);
  EXPECT_EQ(shown, (std::vector<std::string>{"994", "995", "996", "997", "998"}));
}

// The slider keeps its holders and views between steps: a view destroyed
// between two steps (its memory gone with the frame) is dropped, not
// touched, and the others go on showing their records.
TEST_F(SliderWidgetsTest, RecordSliderDropsAViewDestroyedBetweenSteps) {
  auto* slider = FromFile("VelmoParamSlider")->GetComponent<VelmoParamSlider>();
  slider->Initialize(false, false, 200, 2, 2);
  for (int i = 0; i < 20; ++i) slider->AddParam(std::any(std::to_string(i)));
  slider->StartDraw(0, 1);
  // Five moves from record 0 put record 5 in the centre holder, index 2.
  for (int i = 0; i < 5; ++i) slider->ToNext();
  Engine::RectTransform* doomed = slider->itemPositions()[2]->Get();  // shows record 5
  ASSERT_NE(doomed, nullptr);
  Engine::Runtime::Current().Destroy(doomed->gameObject());
  // The step lets the destruction take effect, so the moves that follow meet a view that no longer
  // exists.
  harness.Step(1);
  // Five more moves are one full turn of the five views, so record 10 falls to the view that
  // showed record 5. That one is gone, and the centre stays empty while the current index still
  // reaches 10.
  for (int i = 0; i < 5; ++i) slider->ToNext();
  EXPECT_EQ(slider->current(), 10);
  std::vector<std::string> shown;
  for (const auto& h : slider->itemPositions()) {
    Engine::RectTransform* view = h->Get();
    shown.push_back(view ? view->gameObject()->GetComponent<SlidableTextItem>()->_label->text : "-");
  }
  // Record 10 would have come to the destroyed view's place in the ring.
  EXPECT_EQ(shown, (std::vector<std::string>{"8", "9", "-", "11", "12"}));
}

TEST_F(SliderWidgetsTest, LessonCarouselWrapsOnALoopAndAnnouncesEveryJump) {
  GameObject* root = FromFile("LessonDeckSelectScroller");
  auto* carousel = root->GetComponent<LessonDeckSelectScroller>();
  std::vector<int> selected;
  carousel->OnChangeSelectedDeck.AddListener([&](const Player::LessonDeck& d) { selected.push_back(d.deckNo); });
  carousel->Initialize();
  // Called twice on purpose: were the button handlers added again, one tap would move two decks.
  carousel->Initialize();
  carousel->SetData(3);
  harness.Step(1);
  ASSERT_EQ(carousel->deckList().size(), 3u);
  EXPECT_EQ(selected, (std::vector<int>{3}));
  ASSERT_TRUE(UIDriver::Tap("LessonDeckSelectScroller/Next"));
  EXPECT_TRUE(carousel->Scrolling());
  // Long enough for the scroll begun by the tap to end; the new deck is looked for only after
  // that.
  harness.StepSeconds(0.35);
  EXPECT_FALSE(carousel->Scrolling());
  // From deck 3, the last, next wraps to deck 1. Deck numbers count from 1 and the index from 0,
  // hence the 0 below.
  EXPECT_EQ(selected, (std::vector<int>{3, 1}));
  EXPECT_EQ(carousel->CurrentDeckIndex(), 0);
  // Choosing the deck that is already selected is announced again, so listeners must put up with
  // repeats.
  carousel->SetData(1);
  EXPECT_EQ(selected, (std::vector<int>{3, 1, 1}));
  // The fixture's cards fill the icons of the shown page.
  const auto* cell = root->Find("Scroller")->GetComponentInChildren<LessonDeckSelectScrollerItem>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->iconList().size(), 5u);
}

// A tutorial stage that stays where it is.
class HeldStage : public Tutorial::ITutorialStep {
 public:
  bool NeedUpdateIfSceneChanged() const override { return false; }
  void Start() override {}
  // True says there is more to come, as with a coroutine, so the stage does not end by itself.
  bool MoveNext() override { return true; }
};

TEST_F(SliderWidgetsTest, DuringTheTutorialOneDeckIsListedUnderEveryDot) {
  // The widgets reach the tutorial through the seams the start-up installs.
  Tutorial::InstallTutorialSeams();
  // The factory returns the same kind of stage whatever step it is asked for, which keeps a step
  // active while the carousel is filled.
  Tutorial::TutorialManager::instance().Initialize(
      Tutorial::TutorialStep::None, [](Tutorial::TutorialStep) { return std::make_unique<HeldStage>(); });
  ASSERT_TRUE(Tutorial::TutorialManager::HasAnyStep());
  GameObject* root = FromFile("LessonDeckSelectScroller");
  auto* carousel = root->GetComponent<LessonDeckSelectScroller>();
  carousel->Initialize();
  carousel->SetData(2);
  // The manager is shared by the process, so it is reset before the checks, one of which can leave
  // the test early. The carousel has already built its list by now.
  Tutorial::TutorialManager::ResetForTests();
  EXPECT_EQ(carousel->deckList().size(), 1u);
  EXPECT_EQ(root->Find("SliderDot")->GetComponent<SliderDot>()->dotCount(), 3u);
  ASSERT_NE(carousel->currentDeck(), nullptr);
  // Deck 2 was asked for, but during the tutorial the single listed deck is number 1; the dots
  // still follow the count of three.
  EXPECT_EQ(carousel->currentDeck()->deckNo, 1);
}

TEST_F(SliderWidgetsTest, AnItemIsOutOfTheBoundaryWhenNeitherCornerIsInside) {
  VelmoBasicSlider* slider = MakeSlider(5, false, 2);
  SlideItemPositionHolder* centre = slider->itemPositions()[2].get();
  struct Case {
    float x;
    bool out;
  };
  // The boundary is 600 wide around its centre, the items 80 wide.
  for (const Case c : {Case{0, false}, Case{330, false}, Case{345, true}, Case{-345, true}}) {
    SCOPED_TRACE(c.x);
    centre->SetDistance({c.x, 0, 0});
    // The boundary reaches 300 to either side and an item 40 from its middle. At 330 the near edge
    // is at 290, still inside; at 345 it is at 305, so both corners are outside.
    EXPECT_EQ(centre->OutOfBoundary(), c.out);
  }
  // A holder with no item counts as out.
  EXPECT_TRUE(MakeSlider(5, false, 0)->itemPositions()[0]->OutOfBoundary());
}

TEST_F(SliderWidgetsTest, CarouselSnapsToADeckAfterASlowDragAndAFling) {
  GameObject* root = FromFile("LessonDeckSelectScroller");
  auto* carousel = root->GetComponent<LessonDeckSelectScroller>();
  carousel->Initialize();
  carousel->SetData(1);
  // The listener is added after SetData, so the opening selection of deck 1 is not in the list.
  std::vector<int> selected;
  carousel->OnChangeSelectedDeck.AddListener([&](const Player::LessonDeck& d) { selected.push_back(d.deckNo); });
  // Slowly over more than half a page, then held: it settles on deck 2.
  ASSERT_TRUE(UIDriver::DragPath("LessonDeckSelectScroller/Scroller",
                                 Path{{{0, 0}}, {{-200, 0}, 0.2}, {{-400, 0}, 0.2}, {{-400, 0}, 0.3}}));
  // Pages are 640 wide, so 400 is past the halfway mark of 320. The last point holds the finger
  // still for 0.3 seconds, which lets the speed die away and leaves the position to decide the
  // page.
  harness.StepSeconds(0.5);
  EXPECT_EQ(selected, (std::vector<int>{2}));
  // A quick flick carries it on to the next deck.
  ASSERT_TRUE(UIDriver::DragPath("LessonDeckSelectScroller/Scroller",
                                 Path{{{0, 0}}, {{-30, 0}, 1.0 / 60}, {{-60, 0}, 1.0 / 60}, {{-90, 0}, 1.0 / 60}}));
  harness.StepSeconds(1.0);
  // The flick covers only 90 units, far short of half a page, but at 30 units per sixtieth of a
  // second its speed carries the list on.
  EXPECT_EQ(selected, (std::vector<int>{2, 3}));
  auto* list = root->Find("Scroller")->GetComponent<Engine::RecyclingListView>();
  // Deck 3 is the third page, so the list rests at 2 * 640 = 1280.
  EXPECT_FLOAT_EQ(list->scrollPosition(), 1280);
}

TEST_F(SliderWidgetsTest, WorkCarouselLocksSlotsAboveThePlayersLevel) {
  GameObject* root = FromFile("WorkDeckSelectScroller");
  auto* carousel = root->GetComponent<WorkDeckSelectScroller>();
  carousel->Initialize();
  // Before SetData there is no current deck, so callers have to expect null.
  EXPECT_EQ(carousel->CurrentDeck(), nullptr);
  carousel->SetData(1);
  harness.Step(1);
  EXPECT_EQ(carousel->maxDeckNum(), 4);
  ASSERT_NE(carousel->CurrentDeck(), nullptr);
  const auto* cell = root->Find("Scroller")->GetComponentInChildren<WorkDeckSelectScrollerItem>();
  ASSERT_NE(cell, nullptr);
  // Level 142 unlocks six members; seven come first at level 20.
  const WorkDeckReleaseLockMaskItem* locked = cell->masks()[6].get();
  // Index 6 is the seventh slot, one more than the six that level 142 allows. The message template
  // "Lv.{0}" is filled with 20.
  EXPECT_TRUE(locked->gameObject()->activeSelf());
  EXPECT_TRUE(locked->NotReleasedObj()->activeSelf());
  EXPECT_EQ(locked->conditionText()->text, "Lv.20");
  EXPECT_FALSE(cell->masks()[0]->gameObject()->activeSelf());

  // Initialised again (the page does so when it is shown again), one tap
  // on next still moves one deck.
  carousel->Initialize();
  ASSERT_TRUE(UIDriver::Tap("WorkDeckSelectScroller/Next"));
  harness.StepSeconds(0.35);
  // A handler added twice by the repeated Initialize would have brought this to 2.
  EXPECT_EQ(carousel->CurrentDeckIndex(), 1);
}

}  // namespace
}  // namespace Velmo::App
