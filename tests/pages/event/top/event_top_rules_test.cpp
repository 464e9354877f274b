// The rules of the point-event content that need no screen: which point
// reward the next and pickup slots name, and what the rank area shows.
#include <gtest/gtest.h>

#include <vector>

#include "pages/event/shared/event_top_rules.h"

namespace Velmo::Pages::Event {
namespace {

::DTO::DTOEventPvrPointReward Row(int id, int point, int pickup) {
  ::DTO::DTOEventPvrPointReward row;
  row.id = id;
  row.point = point;
  row.rewardTypeId = 3;
  row.masterId = id;
  row.quantity = 1;
  // Marks the row as a candidate for the pickup slot; the next slot considers rows with either
  // value.
  row.isPickup = pickup;
  return row;
}

TEST(EventTopRules, TheRewardSlotsNeverReadPastTheEnd) {
  // Ascending by points, and row 2 is the only pickup, so the two slots can name different rows
  // for the same total.
  const std::vector<::DTO::DTOEventPvrPointReward> rows = {Row(1, 100, 0), Row(2, 500, 1), Row(3, 1000, 0)};
  struct Case {
    std::vector<::DTO::DTOEventPvrPointReward> rows;
    std::int64_t points;
    bool pickup;
    int id;
    bool completed;
    std::int64_t missing;
  };
  // A total equal to a row's points counts as reached: 100 points move the next slot on to row 2,
  // with 500 - 100 = 400 missing. Past the last candidate the slot stays on it, completed with 0
  // missing, as 5000 points show.
  const Case cases[] = {
      {rows, 0, false, 1, false, 100},
      {rows, 100, false, 2, false, 400},
      {rows, 999, false, 3, false, 1},
      {rows, 5000, false, 3, true, 0},
      {rows, 0, true, 2, false, 500},
      {rows, 700, true, 2, true, 0},
      {{}, 50, false, 0, true, 0},
      {{}, 50, true, 0, true, 0},
      {{Row(1, 100, 0)}, 10, true, 0, true, 0},  // no pickup row: the all-zero row, completed
      {rows, -20, false, 1, false, 100},         // never more than the row's points
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows.size() << " rows, " << c.points << " points, pickup " << c.pickup);
    const PointRewardSlot slot = NextPointReward(c.rows, c.points, c.pickup);
    EXPECT_EQ(slot.row.id, c.id);
    EXPECT_EQ(slot.completed, c.completed);
    EXPECT_EQ(slot.missing, c.missing);
  }
}

TEST(EventTopRules, TheRankAreaShowsWhatThePhaseAllows) {
  struct Case {
    RankInput in;
    RankView view;
  };
  // The fifth value bounds the picture ranks inclusively: with 3, rank 3 gets the picture and rank
  // 4 the text. Rank 0 gives the dash, processing wins even over rank 1, and an unpicked center
  // gives the dash only while play is closed.
  const Case cases[] = {
      {{true, false, false, 1, 3}, RankView::TopPicture},  {{true, false, false, 3, 3}, RankView::TopPicture},
      {{true, false, false, 4, 3}, RankView::Text},        {{true, false, false, 0, 3}, RankView::Dash},
      {{false, true, false, 1, 3}, RankView::Progressing}, {{false, false, true, 2, 3}, RankView::Dash},
      {{true, false, true, 2, 3}, RankView::TopPicture},   {{false, false, false, 9, 0}, RankView::Text},
  };
  for (const Case& c : cases) {
    // The flags print as three digits, so a failure under 010 rank 1 points to the processing
    // case.
    SCOPED_TRACE(testing::Message() << c.in.canPlay << c.in.processing << c.in.centerUnpicked << " rank "
                                    << c.in.ranking);
    EXPECT_EQ(RankViewOf(c.in), c.view);
  }
}

}  // namespace
}  // namespace Velmo::Pages::Event
