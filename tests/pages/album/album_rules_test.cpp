// The album's rules over small tables and a pinned clock: the strip's month
// order (reversed, wrapped round the wanted month, future months left out,
// each month twice), where a snap lands and how rows wrap, which album cards
// count as owned, the completion texts (an empty list gives 0 %), and the
// walk to the next album event past campaigns and round the largest id.
#include <gtest/gtest.h>

#include <vector>

#include "pages/album/shared/album_rules.h"
#include "player/store/user_data.h"
#include "tests/player/logic_points/points_fixture.h"

namespace Velmo::Pages::Album {
namespace {

using Logic::Testing::PointsTest;

// The expected lists show two steps: the table is reversed and rotated to the wanted month, and
// months not started drop out. For month 3 the reversed order 4, 3, 2, 1 rotates to 3, 2, 1, 4,
// and losing 3 leaves 2, 1, 4, which is then repeated.
TEST(AlbumStrip, WalksTheReversedTableFromTheWantedMonthTwice) {
  // Table order 1..4; 3 has not started.
  const std::vector<ScheduleRow> rows = {{1, true}, {2, true}, {3, false}, {4, true}};
  struct Case {
    const char* what;
    std::int32_t scheduleId;
    std::vector<std::int32_t> ids;
  };
  const Case cases[] = {
      {"the last month first", 4, {4, 2, 1, 4, 2, 1}},
      {"the wanted month, then the earlier ones, then round", 2, {2, 1, 4, 2, 1, 4}},
      {"a month not started is skipped: the next shown one leads", 3, {2, 1, 4, 2, 1, 4}},
      {"an unknown month starts at the first reversed row", 99, {4, 2, 1, 4, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StripScheduleIds(rows, c.scheduleId), c.ids);
  }
  // The wanted month is in the table here, yet its own row being hidden leaves nothing to repeat,
  // so callers must cope with an empty strip.
  EXPECT_TRUE(StripScheduleIds(std::vector<ScheduleRow>{{1, false}}, 1).empty()) << "no shown month: no rows";
}

TEST(AlbumStrip, SnapsTheFirstRowStrictlyWithinHalfARow) {
  struct Case {
    const char* what;
    std::vector<float> positions;
    // -1 stands for no row close enough to snap to.
    int index;
  };
  // With rows of 80 a position must lie strictly between -40 and 40. At {50, -30, -110} the first
  // row is out of reach and -30 is the first that fits, so the index is 1.
  const Case cases[] = {
      {"at rest", {0, -80, -160}, 0},
      {"dragged less than half a row: back to the same row", {30, -50, -130}, 0},
      {"dragged past half a row: the next row", {50, -30, -110}, 1},
      {"exactly half a row is not within", {40, -40, -120}, -1},
      {"the first of two candidates", {-10, 10}, 0},
      {"no rows", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SnapRowIndex(c.positions, 80), c.index);
  }
}

// Positions from -440 to 40 stay as they are, both ends included. Beyond them the row moves by one
// whole strip: 41 - 480 = -439, and -441 + 480 = 39.
TEST(AlbumStrip, RowsWrapByTheStripLength) {
  // Six rows of 80: the strip is 480 long.
  struct Case {
    float position;
    float wrapped;
  };
  const Case cases[] = {{0, 0}, {40, 40}, {41, -439}, {-440, -440}, {-441, 39}, {-200, -200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_FLOAT_EQ(WrapRowPosition(c.position, 480, 80), c.wrapped);
  }
}

TEST(AlbumCompletion, PercentagesFloorAndAnEmptyListGivesZero) {
  struct Case {
    int owned;
    int total;
    int percent;
    const char* text;
  };
  // Fractions are cut, not rounded: 2 of 3 is 66.67 and gives 66. The 0 of 0 row guards the
  // division by a zero total.
  const Case cases[] = {{3, 5, 60, "60%(3/5)"}, {2, 3, 66, "66%(2/3)"}, {5, 5, 100, "100%(5/5)"},
                        {0, 4, 0, "0%(0/4)"},   {0, 0, 0, "0%(0/0)"},   {1, 7, 14, "14%(1/7)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Percentage(c.owned, c.total), c.percent);
    EXPECT_EQ(ProgressText(c.owned, c.total), c.text);
  }
}

class AlbumTables : public PointsTest {
 protected:
  void SetUp() override {
    // Ids 1 to 5 leave a gap at 4, so a walk has to step over a missing row. An empty startAt does
    // not hold an event back, as event 1 is expected to be valid.
    master.Table("memory/schedule/event", {"id", "eventManagerId", "topMessageId", "cardMessageId", "startAt"},
                 {{1, 101, "t1", "c1", ""},
                  {2, 801, "t2", "c2", ""},
                  {3, 201, "t3", "c3", "2099-01-01 00:00:00"},
                  {5, 301, "t5", "c5", "2024-01-01 00:00:00"}});
    // All four managers share the same dates, so event 2 can differ from event 1 only through its
    // manager's id, type or module, and event 3 waits only on its own startAt.
    master.Table("event/manager", {"id", "type", "moduleName", "startAt", "endAt"},
                 {{101, "pvr", "pvr01", "2024-01-01 00:00:00", "2024-01-10 00:00:00"},
                  {201, "tvr", "tvr01", "2024-01-01 00:00:00", "2024-01-10 00:00:00"},
                  {301, "dvr", "dvr01", "2024-01-01 00:00:00", "2024-01-10 00:00:00"},
                  {801, "mcp", "mcp01", "2024-01-01 00:00:00", "2024-01-10 00:00:00"}});
    // The event id is part of the table name, so only event 1 has cards; card 12 is the one wanted
    // as exceeded.
    master.Table("memory/schedule/event/card/1", {"id", "cardId", "exceeded"}, {{1, 11, 0}, {2, 12, 1}, {3, 13, 0}});
    master.Load();
  }
  // Appends without looking for an existing row, so one masterId can be held in both forms.
  static void Own(std::int32_t masterId, bool special) {
    Player::UserMemoryCard card;
    card.masterId = masterId;
    card.isSpecial = special ? 1 : 0;
    Player::UserData::Memory().Card.push_back(card);
  }
};

TEST_F(AlbumTables, AnExceededCardCountsOnlyWhenItsMemoryCardIsSpecial) {
  const std::vector<CardInfo> cards = EventCardInfoList(1);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards[1].exceeded);
  EXPECT_EQ(CountOwned(cards), 0);
  Own(11, false);
  Own(12, false);
  EXPECT_EQ(CountOwned(cards), 1) << "card 12 is wanted in its limit-broken form";
  // The plain row of card 12 stays in the store beside the special one, so the count must look
  // past the first match. Card 13 is never owned, which keeps the result at 2 of 3.
  Own(12, true);
  EXPECT_EQ(CountOwned(cards), 2);
  EXPECT_TRUE(OwnsAlbumCard({11, false}));
  EXPECT_FALSE(OwnsAlbumCard({11, true})) << "a plain card is not its limit-broken form";
  EXPECT_TRUE(EventCardInfoList(4).empty()) << "an event without a card file has no cards";
  EXPECT_EQ(ProgressText(CountOwned(EventCardInfoList(4)), 0), "0%(0/0)");
}

TEST_F(AlbumTables, TheNextEventPassesCampaignsAndFutureEventsAndWrapsPastTheLargestId) {
  const auto valid = [](std::int32_t id) { return ValidateEventId(id); };
  EXPECT_TRUE(ValidateEventId(1));
  EXPECT_FALSE(ValidateEventId(2)) << "a board event is a campaign";
  EXPECT_FALSE(ValidateEventId(3)) << "not started";
  EXPECT_FALSE(ValidateEventId(4)) << "no row";
  // The walk begins after the given id: 2 is a campaign, 3 lies in the future, 4 has no row, so 5
  // is returned.
  EXPECT_EQ(NextEventId(5, 1, valid), 5);
  EXPECT_EQ(NextEventId(5, 5, valid), 1) << "past the largest id it goes on from 1";
  // The starting id need not be valid itself; event 2 is only the point the walk leaves from.
  EXPECT_EQ(NextEventId(5, 2, valid), 5);
  // Only one valid event: the round comes back to it and nothing is found.
  EXPECT_EQ(NextEventId(5, 1, [](std::int32_t id) { return id == 1; }), 0);
  // With a largest id of 0 there is no id to try, and 0 again means that nothing was found.
  EXPECT_EQ(NextEventId(0, 1, valid), 0) << "an empty table";
}

}  // namespace
}  // namespace Velmo::Pages::Album
