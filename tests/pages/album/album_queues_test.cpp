// The album top's parts from the page's layout file on a stepped clock: the
// month strip over a small schedule (a drag shorter than half a row snaps
// back with no change, a longer one centres the next row, the next and back
// buttons glide one row and are ignored while gliding, the months wrap
// round), the panel's lean, and the clock, whose waiting turns add up so no
// month change is lost.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/widgets/badge_tab_types.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "pages/album/shared/album_rules.h"
#include "pages/album/top/album_top_scene.h"
#include "tests/player/logic_points/points_fixture.h"
#include "ui/ui_kit.h"

namespace Velmo::Pages::Album {
namespace {

using Logic::Testing::PointsTest;

// Builds the real layout file without the page around it, so the strip and the clock are driven
// directly and the harness steps the time.
class AlbumTopParts : public PointsTest {
 protected:
  void SetUp() override {
    // The component types are registered before Instantiate, which has to know them to build the
    // components that the layout names.
    UI::RegisterUIComponentTypes();
    App::RegisterBadgeAndTabTypes();
    AlbumTopScene::RegisterLayoutType();
    // Months 1 to 3 have no start time and count as started, while month 4 lies in the far future
    // and must be left out.
    master.Table(
        "memory/schedule", {"id", "type", "year", "month", "startAt"},
        {{1, 1, 2024, 1, ""}, {2, 2, 2024, 2, ""}, {3, 3, 2024, 3, ""}, {4, 1, 2099, 1, "2099-01-01 00:00:00"}});
    master.Load();
    auto read = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() / "bundles" / "initial" / "page" /
                                              "album" / "top" / "index" / "MainContent.json");
    ASSERT_TRUE(read) << read.error;
    root = harness.runtime().Instantiate(*read.root, nullptr);
    strip = root->Find("Strip")->GetComponent<AlbumTopScroller>();
    clock = root->Find("Clock")->GetComponent<AlbumTopClockAnimation>();
    ASSERT_TRUE(strip && clock);
  }
  // The callback is set after Initialize, so the changes hold only what happens once the first
  // month is in place.
  void Build(std::int32_t scheduleId) {
    strip->Initialize(scheduleId);
    strip->SetChangedItemCallback([this](std::int32_t id, bool up) { changes.emplace_back(id, up); });
  }
  void Drag(float delta) {
    strip->OnBeganScroll();
    strip->OnScrolled(delta);
    strip->OnEndedScroll();
  }
  // The angle is read as stored and is not reduced to one turn, so five full turns read as 1800
  // and not as 0.
  float Hand(const char* name) const {
    return root->Find(std::string("Clock/") + name)->GetComponent<Engine::RectTransform>()->localEulerAngles.z;
  }

  Engine::GameObject* root = nullptr;
  AlbumTopScroller* strip = nullptr;
  AlbumTopClockAnimation* clock = nullptr;
  std::vector<std::pair<std::int32_t, bool>> changes;
};

TEST_F(AlbumTopParts, TheStripCentresTheWantedMonthAndSnapsByHalfARow) {
  Build(2);
  // The rows run backwards from the wanted month: 2, 1, then round to 3. The three months are
  // repeated to fill six rows.
  EXPECT_EQ(strip->scheduleIdList(), (std::vector<std::int32_t>{2, 1, 3, 2, 1, 3})) << "month 4 has not started";
  EXPECT_EQ(strip->CurrentScheduleId(), 2);
  const float row = strip->itemSize();
  ASSERT_GT(row, 0);

  struct Case {
    const char* what;
    float drag;
    std::int32_t centred;
    std::vector<std::pair<std::int32_t, bool>> changes;
  };
  // The order of the rows matters, as each drag starts where the last one ended: 2 stays 2 twice,
  // goes up to 1, down to 2 and down to 3. The last drag of 1.4 rows is nearest to one row, so it
  // reports one change. The flag is true for a move up.
  const Case cases[] = {
      {"less than half a row up: back, no change", row * 0.4f, 2, {}},
      {"less than half a row down: back, no change", -row * 0.4f, 2, {}},
      {"more than half a row up: the earlier month", row * 0.6f, 1, {{1, true}}},
      {"more than half a row down: back to the later month", -row * 0.6f, 2, {{2, false}}},
      {"a row and a half down: round to the last month", -row * 1.4f, 3, {{3, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    changes.clear();
    Drag(c.drag);
    EXPECT_EQ(strip->CurrentScheduleId(), c.centred);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(strip->ScrollingValue(), 0) << "reset by the snap";
    const std::vector<float> rows = strip->RowPositions();
    // The index is checked before the cast below, where a negative value would turn into a huge
    // one. The small tolerance allows for float rounding in the row positions.
    EXPECT_EQ(SnapRowIndex(rows, row) >= 0, true);
    EXPECT_NEAR(rows[static_cast<std::size_t>(SnapRowIndex(rows, row))], 0, 1e-3)
        << "the centre row sits in the middle";
  }
}

TEST_F(AlbumTopParts, TheButtonsGlideOneRowAndWaitForTheGlideToEnd) {
  Build(1);
  ASSERT_EQ(strip->CurrentScheduleId(), 1);
  strip->OnClickedNext();
  EXPECT_TRUE(strip->autoScrolling());
  strip->OnClickedNext();  // ignored: a glide runs
  Engine::PointerEventData drag;
  // The second click and this drag fall into the running glide. If either were taken, the month or
  // the list of changes below would differ.
  drag.delta = {0, 500};
  strip->OnDrag(drag);  // ignored too
  ASSERT_TRUE(harness.RunUntil([&] { return !strip->autoScrolling(); }, 30));
  EXPECT_EQ(strip->CurrentScheduleId(), 2) << "next: the later month of the table";
  EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, bool>>{{2, false}})) << "one row, once";

  changes.clear();
  strip->OnClickedBack();
  // The second click has to wait for the first glide to end, or it would be ignored and the strip
  // would stop at month 1.
  ASSERT_TRUE(harness.RunUntil([&] { return !strip->autoScrolling(); }, 30));
  strip->OnClickedBack();
  ASSERT_TRUE(harness.RunUntil([&] { return !strip->autoScrolling(); }, 30));
  EXPECT_EQ(strip->CurrentScheduleId(), 3) << "back twice from 2: 1, then round to the last month";
  EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, bool>>{{1, true}, {3, true}}));
}

TEST_F(AlbumTopParts, AnEmptyScheduleCentresNothing) {
  // Replaces the schedule from SetUp and loads it again before Build, because the strip makes its
  // list of months in Initialize.
  master.Table("memory/schedule", {"id", "type", "year", "month", "startAt"}, {{1, 1, 2099, 1, "2099-01-01 00:00:00"}});
  master.Load();
  Build(1);
  EXPECT_TRUE(strip->scheduleIdList().empty());
  EXPECT_EQ(strip->CurrentScheduleId(), 0);
  // With no rows a click must still not leave the strip gliding forever, centre a month or report
  // a change.
  strip->OnClickedNext();
  ASSERT_TRUE(harness.RunUntil([&] { return !strip->autoScrolling(); }, 30));
  EXPECT_EQ(strip->CurrentScheduleId(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(AlbumTopParts, ThePanelLeansWithTheDragAndRestsInTheMiddle) {
  auto* panel = root->Find("Panel1")->GetComponent<AlbumTopItemContainer>();
  ASSERT_TRUE(panel);
  // The pairs fit 0.5 + value / 60, held between 0 and 1: 15 gives 0.75, 30 just reaches 1, and 90
  // stays there.
  const std::pair<float, float> cases[] = {{0, 0.5f}, {15, 0.75f}, {-15, 0.25f}, {30, 1}, {90, 1}, {-90, 0}};
  for (const auto& [value, blend] : cases) {
    SCOPED_TRACE(value);
    panel->SetScrollingValue(value);
    EXPECT_FLOAT_EQ(panel->blend(), blend);
  }
}

TEST_F(AlbumTopParts, WaitingClockTurnsAddUpSoNoMonthChangeIsLost) {
  // 3600 clock seconds a month: the long hand turns a full circle per month.
  clock->Rotate(1);
  EXPECT_TRUE(clock->animating());
  clock->Rotate(2);
  clock->Rotate(-1);
  clock->Rotate(3);
  // The first turn starts at once and is not in the queue. The other three add up to 2 - 1 + 3 =
  // 4.
  EXPECT_EQ(clock->queuedScheduleDiff(), 4) << "every waiting change counts";
  // Both conditions are needed: the end of the first turn alone would leave the queued four months
  // unplayed.
  ASSERT_TRUE(harness.RunUntil([&] { return !clock->animating() && clock->queuedScheduleDiff() == 0; }, 100));
  EXPECT_FLOAT_EQ(Hand("LongHand"), 5 * 360.0f) << "the months passed: 1 + 2 - 1 + 3";
  // The short hand moves a twelfth of a circle for each month, so five months make 150 degrees.
  EXPECT_FLOAT_EQ(Hand("ShortHand"), 5 * 30.0f);
  // Turning back by the same five months has to bring both hands to exactly 0, so the angles are
  // added up with their sign.
  clock->Rotate(-5);
  ASSERT_TRUE(harness.RunUntil([&] { return !clock->animating(); }, 100));
  EXPECT_FLOAT_EQ(Hand("LongHand"), 0);
  EXPECT_FLOAT_EQ(Hand("ShortHand"), 0);
}

}  // namespace
}  // namespace Velmo::Pages::Album
