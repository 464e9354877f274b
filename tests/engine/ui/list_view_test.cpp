// The recycling list view and the pointer paths that drive it: drags with
// positions and times reach the first drag handler upwards, the fling
// after a release runs on game time, views are recycled, loops wrap and
// jumps take the shorter way round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/testing/frame_harness.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_driver.h"

namespace {

using namespace Velmo::Engine;
using Path = std::vector<UIDriver::PathPoint>;

// A data source of `count` cells of one width, counting the views it made.
class Source : public ComponentBase<Source>, public IListViewDataSource {
 public:
  int count = 10;
  float width = 100;
  Handle<ListViewCell> cellTemplate;
  int fills = 0;
  int GetNumberOfCells(RecyclingListView&) override { return count; }
  float GetCellViewSize(RecyclingListView&, int) override { return width; }
  ListViewCell* GetCellView(RecyclingListView& list, int, int) override {
    ++fills;
    // Asks the list for the view instead of creating one, which lets the list hand back a recycled
    // cell. Nothing here sets dataIndex, the value Shown reads.
    return list.GetCellView(*cellTemplate);
  }
};

// Records what reaches it; takes drags only when `takesDrags`.
class Recorder : public ComponentBase<Recorder>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  std::vector<std::string> events;
  void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  // Records the vertical part alone, cut to a whole number.
  void OnDrag(PointerEventData& d) override { events.push_back("drag " + std::to_string(static_cast<int>(d.delta.y))); }
  void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// A horizontal widget that hands vertical drags to whoever holds it.
class HorizontalOnly : public ComponentBase<HorizontalOnly>,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  // Counts the moves this widget kept for itself.
  int own = 0;
  void OnBeginDrag(PointerEventData& d) override {
    // Passed on whatever the direction, since the axis is not looked at until the first move. The
    // end is passed on too, so the outer handler gets a matching pair even when it sees no move.
    EventSystem::ExecuteOnAncestors<IBeginDragHandler>(gameObject(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
  }
  void OnDrag(PointerEventData& d) override {
    // A move with equal parts counts as horizontal and is kept here.
    if (std::abs(d.delta.y) > std::abs(d.delta.x)) {
      EventSystem::ExecuteOnAncestors<IDragHandler>(gameObject(), [&](IDragHandler& h) { h.OnDrag(d); });
    } else {
      ++own;
    }
  }
  void OnEndDrag(PointerEventData& d) override {
    EventSystem::ExecuteOnAncestors<IEndDragHandler>(gameObject(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
};

class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() : h(1.0 / 60.0) {}
  void SetUp() override {
    // The view is 300 wide and the cells 100, so three cells fill it exactly at position 0 and a
    // fourth shows once it stands between two cell starts.
    GameObject* root = GameObject::Create("List");
    root->AddComponent<RectTransform>()->SetSize(300, 100);
    list = root->AddComponent<RecyclingListView>();
    source = root->AddComponent<Source>();
    GameObject* cell = GameObject::Create("Cell", root);
    cell->AddComponent<ListViewCell>();
    // The template is a child of the list, so it is hidden to keep it from counting as a visible
    // cell.
    cell->SetActive(false);
    source->cellTemplate = cell->GetComponent<ListViewCell>();
    list->SetDataSource(source);
    list->decelerationRate = 0.1f;
  }
  // The driver is used through static functions, so what it holds would otherwise carry over into
  // the next test.
  void TearDown() override { UIDriver::Reset(); }

  // The data indices of the live cells, in the list's own order, which the tests compare from left
  // to right.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (const auto& c : list->activeCells()) out.push_back(c->dataIndex);
    return out;
  }

  Testing::FrameHarness h;
  RecyclingListView* list = nullptr;
  Source* source = nullptr;
};

TEST_F(ListViewTest, DragPathsFlickOrRestByTheFingersLastMoves) {
  struct Case {
    const char* name;
    Path path;
    bool flings;
    float afterRelease;  // position right after the release
  };
  const double f = 1.0 / 60.0;
  // A point is a position and the time since the previous point. The flick moves 40 in each frame,
  // 2400 per second, up to its release. The slow drag covers the same 120 but rests for its last
  // 0.3 seconds, and the third path takes no time, so neither has a speed to fling with. Moving
  // left raises the position; a vertical path leaves it at 0.
  const Case cases[] = {
      {"flick", {{{0, 0}}, {{-40, 0}, f}, {{-80, 0}, f}, {{-120, 0}, f}}, true, 120},
      {"slow drag, then held still", {{{0, 0}}, {{-60, 0}, 0.2}, {{-120, 0}, 0.2}, {{-120, 0}, 0.3}}, false, 120},
      {"no time at all", {{{0, 0}}, {{-60, 0}}, {{-120, 0}}}, false, 120},
      {"vertical on a horizontal list", {{{0, 0}}, {{0, 50}, f}, {{0, 100}, f}}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->ReloadData(0);
    ASSERT_TRUE(UIDriver::DragPath("List", c.path));
    EXPECT_FLOAT_EQ(list->rawPosition(), c.afterRelease);
    EXPECT_EQ(list->velocity() != 0, c.flings) << list->velocity();
    EXPECT_EQ(list->isScrolling(), c.flings);
    // Two seconds of game time, enough for the fling to die out before the last check.
    h.Step(120);
    EXPECT_EQ(list->rawPosition() > c.afterRelease + 1, c.flings);
    EXPECT_FALSE(list->isScrolling());
  }
}

TEST_F(ListViewTest, FlingStopsAtTheEndOfAListThatDoesNotLoop) {
  list->decelerationRate = 30;  // the speed grows, as with the snap controller's setting
  list->ReloadData(0);
  std::vector<bool> changes;
  list->scrollingChanged.AddListener([&](bool s) { changes.push_back(s); });
  ASSERT_TRUE(UIDriver::DragPath("List", Path{{{0, 0}}, {{-30, 0}, 1.0 / 60}, {{-60, 0}, 1.0 / 60}}));
  h.Step(300);
  // Ten cells of 100 in a view of 300 leave 700 to scroll, and the fling is held there although
  // its speed was still growing.
  EXPECT_FLOAT_EQ(list->rawPosition(), list->scrollSize());
  // One start and one stop: reaching the end must report the stop, and just once.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ListViewTest, ViewsAreRecycledAndNeverMoreThanFitTheView) {
  source->count = 1000;
  list->ReloadData(0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  for (int i = 0; i < 200; ++i) list->SetScrollPosition(static_cast<float>(i) * 37);
  // The last position is 199 * 37 = 7363, so the view covers 7363 to 7663 and touches cells 73
  // (from 7300) to 76 (from 7600).
  EXPECT_EQ(Shown(), (std::vector<int>{73, 74, 75, 76}));
  // Four cells can show at once, which leaves room for one spare. Two hundred jumps through the
  // list must not leave more views behind.
  EXPECT_LE(list->activeCells().size() + list->pooledCount(), 5u);
  // Cell 73 starts at 7300, so its left edge lies 63 before that of the view.
  EXPECT_FLOAT_EQ(list->activeCells()[0]->gameObject()->transform().localPosition.x, 7300 - 199 * 37.0f);
}

TEST_F(ListViewTest, LoopWrapsAndJumpsGoTheShorterWayOnGameTime) {
  list->loop = true;
  source->count = 5;
  list->ReloadData(0);
  list->SetScrollPosition(-50);
  EXPECT_EQ(Shown(), (std::vector<int>{4, 0, 1, 2}));
  // Five cells make a loop of 500, so -50 is the same place as 450. The view then shows the second
  // half of cell 4 and runs over the seam into cells 0, 1 and 2.
  EXPECT_FLOAT_EQ(list->scrollPosition(), 450);
  list->SetScrollPosition(0);
  bool done = false;
  // Cell 4 starts at 400, which is 400 forwards or 100 backwards from 0. The tween of 0.3 seconds
  // takes 18 frames, so 9 steps land in its middle and 10 more go past its end.
  list->JumpToDataIndex(4, 0, 0, false, ListViewTween::EaseInSine, 0.3f, [&] { done = true; });
  h.Step(9);
  EXPECT_FALSE(done);
  EXPECT_LT(list->rawPosition(), 0);  // backwards over the seam, not forwards over four cells
  h.Step(10);
  EXPECT_TRUE(done);
  // The jump ends 100 before the seam, which wraps to 400.
  EXPECT_FLOAT_EQ(list->scrollPosition(), 400);
}

TEST_F(ListViewTest, EmptyOrZeroSizedListsShowNothingAndJumpsStillEnd) {
  // No cells, and three cells without width: both give a total length of 0, where neither a wrap
  // round the loop nor a normalised position has anything to divide by.
  for (const auto& [count, width] : {std::pair{0, 100.0f}, std::pair{3, 0.0f}}) {
    list->loop = true;
    source->count = count;
    source->width = width;
    list->ReloadData(0.5f);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(list->normalizedScrollPosition(), 0);
    bool done = false;
    list->JumpToDataIndex(2, 0, 0, false, ListViewTween::Linear, 0.3f, [&] { done = true; });
    // Checked before any frame has run: the callback must come from within the jump, or a caller
    // waiting for it would wait for ever.
    EXPECT_TRUE(done);
    list->Snap();
    ASSERT_TRUE(UIDriver::DragPath("List", Path{{{0, 0}}, {{-50, 0}, 0.1}}));
    h.Step(5);
    EXPECT_FLOAT_EQ(list->rawPosition(), 0);
  }
}

TEST_F(ListViewTest, SnapComesToRestOnTheNearestCellAndSaysWhich) {
  list->ReloadData(0);
  list->snapTweenTime = 0.1f;
  std::vector<int> snaps;
  list->snapped.AddListener([&](int i) { snaps.push_back(i); });
  // 140 is nearer to cell 1 at 100 than to cell 2, and 260 further down is nearer to cell 3 at
  // 300. The tween takes 0.1 seconds, 6 frames, so 10 steps finish it.
  list->SetScrollPosition(140);
  list->Snap();
  h.Step(10);
  list->SetScrollPosition(260);
  list->Snap();
  h.Step(10);
  EXPECT_EQ(snaps, (std::vector<int>{1, 3}));
  EXPECT_FLOAT_EQ(list->rawPosition(), 300);
}

// "scroll PATH N" of the front ends: a drag of N cells' length that takes
// no time, so the list comes to rest on a cell's start and flings nowhere;
// a list that does not loop stops at its ends.
TEST_F(ListViewTest, AScrollByCellsRestsOnACellStart) {
  // A negative cell count scrolls back. From inside a cell the target is rounded to a cell start:
  // one cell on from 150 ends at 200, not 250. Twenty cells from 0 would be 2000 and stop at 700,
  // and nine back from 300 stop at 0.
  struct Case {
    const char* name;
    float from;
    int cells;
    float to;
  };
  // Ten cells of 100 in a view of 300: the list scrolls 700 at most.
  const Case cases[] = {
      {"two on", 0, 2, 200},        {"one back", 200, -1, 100},       {"from inside a cell", 150, 1, 200},
      {"past the end", 0, 20, 700}, {"before the start", 300, -9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->ReloadData(0);
    list->SetScrollPosition(c.from);
    ASSERT_TRUE(UIDriver::Scroll("List", c.cells));
    EXPECT_FLOAT_EQ(list->rawPosition(), c.to);
    EXPECT_EQ(list->velocity(), 0);
    EXPECT_FALSE(list->isScrolling());
  }
  list->loop = true;
  list->ReloadData(0);
  ASSERT_TRUE(UIDriver::Scroll("List", -1));
  // One cell back from 0 is -100, which wraps to 900 in a loop of 1000.
  EXPECT_FLOAT_EQ(list->scrollPosition(), 900) << "a loop goes round";
  EXPECT_FALSE(UIDriver::Scroll("List/Cell", 1)) << "no list at or below a hidden cell";
  EXPECT_FALSE(UIDriver::Scroll("Nowhere", 1));
}

// A scroll view's cells are its content's children: its normalised
// position moves by their share of the scrollable length.
TEST(ScrollViewTest, AScrollByCellsMovesByTheContentsChildren) {
  Testing::FrameHarness h(1.0 / 60.0);
  GameObject* root = GameObject::Create("View");
  auto* view = root->AddComponent<ScrollRect>();
  view->horizontal = false;
  GameObject* viewport = GameObject::Create("Viewport", root);
  view->viewport = viewport->AddComponent<RectTransform>();
  view->viewport->SetSize(300, 300);
  GameObject* content = GameObject::Create("Content", viewport);
  view->content = content->AddComponent<RectTransform>();
  view->content->SetSize(300, 1000);
  // The rows are given no size, so the length of a step comes from their number: 1000 of content
  // shared by 10 children is 100 per cell.
  for (int i = 0; i < 10; ++i) GameObject::Create("Row" + std::to_string(i), content)->AddComponent<RectTransform>();
  ASSERT_TRUE(UIDriver::Scroll("View", 2));
  // The position is 1 at the top and falls on the way down. Content of 1000 in a viewport of 300
  // scrolls by 700, so two cells take off 200 / 700; the scroll back by one cell below leaves 100
  // / 700.
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1 - 200.0f / 700);
  ASSERT_TRUE(UIDriver::Scroll("View", -1));
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1 - 100.0f / 700);
  EXPECT_FALSE(UIDriver::Scroll("View/Viewport", 1)) << "a view is looked for at the path and below it";
  UIDriver::Reset();
}

TEST(DragPathTest, DragsGoToTheFirstHandlerUpwardsAndCrossAxisDragsToTheOneAbove) {
  Testing::FrameHarness h(1.0 / 60.0);
  GameObject* page = GameObject::Create("Page");
  auto* outer = page->AddComponent<Recorder>();
  GameObject* carousel = GameObject::Create("Carousel", page);
  auto* horizontal = carousel->AddComponent<HorizontalOnly>();
  GameObject::Create("Cell", carousel);
  // Cell has no drag handler of its own, so the drag goes up to Carousel, which passes the
  // vertical moves on to Page. The points are positions, so 0, 30, 60 arrive as two moves of 30.
  ASSERT_TRUE(UIDriver::DragPath("Page/Carousel/Cell", Path{{{0, 0}}, {{0, 30}, 0.02}, {{0, 60}, 0.02}}));
  EXPECT_EQ(outer->events, (std::vector<std::string>{"begin", "drag 30", "drag 30", "end"}));
  outer->events.clear();
  ASSERT_TRUE(UIDriver::DragPath("Page/Carousel/Cell", Path{{{0, 0}}, {{40, 0}, 0.02}}));
  // The one horizontal move stays with the carousel, and the page sees just the begin and the end.
  EXPECT_EQ(horizontal->own, 1);
  EXPECT_EQ(outer->events, (std::vector<std::string>{"begin", "end"}));
  // The frames between the points ran.
  EXPECT_NEAR(h.runtime().time().time, 0.06, 1e-9);
  EXPECT_FALSE(UIDriver::DragPath("Page/Nope", Path{{{0, 0}}, {{1, 0}}}));
  UIDriver::Reset();
}

}  // namespace
