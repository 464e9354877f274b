// The current-event scans: rows in file order, the first passing row wins,
// the kind filter applies only to rows that pass the window.
#include "event_test_support.h"

namespace {

// Runs the current-event queries against a five-row schedule with the clock pinned, so that each
// row passes or fails for a known reason. SetUp writes the schedule and sets the time; the tests
// then ask for single ids, whole lists and yes-or-no answers. Two tests replace or remove the
// schedule file and clear the accessor registry before they ask.
class EventScanTest : public EventMasterTest {
 protected:
  void SetUp() override {
    EventMasterTest::SetUp();
    // Row 30 opened later than row 10 but stands first; row 20 has ended;
    // row 40 is shown but no longer playable; row 50 is kindless.
    WriteTable("event/manager", ScheduleHeader() +
                                    "30,pvr,0,m3,,,2030-02-01 00:00:00,2030-04-01 00:00:00,,,,,2030-05-01 00:00:00,,\n"
                                    "20,tvr,0,m2,,,2029-01-01 00:00:00,2029-02-01 00:00:00,,,,,2029-03-01 00:00:00,,\n"
                                    "10,pvr,0,m1,,,2030-01-01 00:00:00,2030-04-01 00:00:00,,,,,2030-05-01 00:00:00,,\n"
                                    "40,tvr,0,m4,,,2030-01-01 00:00:00,2030-02-15 00:00:00,,,,,2030-05-01 00:00:00,,\n"
                                    "50,Pvr,0,m5,,,,,,,,,,,\n");
    // Row 40 ended on 15 February but completes in May, so at this moment it can be shown and not
    // played.
    SetNow("2030-03-01 00:00:00");
  }
};

TEST_F(EventScanTest, TheFirstShowableRowInFileOrderWins) {
  EXPECT_EQ(Events().GetCurrentEventId(EventType::Pvr), 30);
  EXPECT_EQ(Events().GetCurrentEvent(EventType::Pvr).id, 30);
  EXPECT_EQ(Events().GetCurrentEventId(EventType::Tvr), 40);
  EXPECT_EQ(Events().GetCurrentPlayableEventId(EventType::Tvr), 0);
  // None works as "no filter" here: an exact match would have given the kindless row 50 instead of
  // 30.
  EXPECT_EQ(Events().GetCurrentEventId(EventType::None), 30);
  EXPECT_EQ(Events().GetCurrentEventId(EventType::Ssp), 0);
  EXPECT_EQ(Events().GetCurrentEvent(EventType::Ssp).id, 0);
}

TEST_F(EventScanTest, ListsHoldEveryPassingRowInFileOrder) {
  EXPECT_EQ(Events().GetCurrentEventIdList(), (std::vector<int>{30, 10, 40, 50}));
  // Row 40 drops out because its endAt has passed; row 50 stays because empty dates leave both
  // bounds open.
  EXPECT_EQ(Events().GetPlayableEventIdList(), (std::vector<int>{30, 10, 50}));
  std::vector<DTO::DTOEventManager> playable = Events().PlayableAll();
  ASSERT_EQ(playable.size(), 3u);
  EXPECT_EQ(playable[0].moduleName, "m3");
  EXPECT_EQ(Events().GetCurrentEventList().size(), 4u);
  EXPECT_TRUE(Events().HasAnyEvent());
  EXPECT_TRUE(Events().HasAnyPlayableEvent());
}

TEST_F(EventScanTest, HasEventComparesNoneLikeAnyOtherKind) {
  EXPECT_TRUE(Events().HasEvent(EventType::Pvr));
  EXPECT_TRUE(Events().HasEvent(EventType::Tvr));
  // Row 50 is showable and its kind reads as None, yet HasEvent does not treat None as a wildcard
  // or as a match.
  EXPECT_FALSE(Events().HasEvent(EventType::None));
  EXPECT_FALSE(Events().HasEvent(EventType::Dvr));
}

TEST_F(EventScanTest, ListsAreCopiesOwnedByTheCaller) {
  std::vector<DTO::DTOEventManager> rows = Events().GetCurrentEventList();
  rows[0].moduleName = "changed";
  rows.clear();
  // The edits to the first list must not reach the rows that the accessor answers from.
  EXPECT_EQ(Events().GetCurrentEventList()[0].moduleName, "m3");
}

TEST_F(EventScanTest, NoShowableRowGivesTheEmptyAnswers) {
  SetNow("2040-01-01 00:00:00");
  // Only the kindless row without dates is left; without it nothing shows.
  WriteTable("event/manager", ScheduleHeader() + "30,pvr,0,m3,,,2030-02-01 00:00:00,,,,,,2030-05-01 00:00:00,,\n");
  // Rows once read are kept until the registry is cleared, so a rewritten file needs this call.
  Velmo::Game::MasterDataAccessor::Clear();
  EXPECT_EQ(Events().GetCurrentEventId(EventType::None), 0);
  EXPECT_EQ(Events().GetCurrentEvent(EventType::None).id, 0);
  EXPECT_TRUE(Events().GetCurrentEventIdList().empty());
  EXPECT_FALSE(Events().HasAnyEvent());
  EXPECT_FALSE(Events().HasEvent(EventType::Pvr));
}

TEST_F(EventScanTest, WithoutATableThereAreNoEvents) {
  std::filesystem::remove(Root() / "event/manager.csv");
  Velmo::Game::MasterDataAccessor::Clear();
  EXPECT_FALSE(Events().HasAnyEvent());
  EXPECT_FALSE(Events().HasAnyPlayableEvent());
  EXPECT_TRUE(Events().GetPlayableEventIdList().empty());
  // With no schedule to look in, an id that SetUp had given a kind reads as None.
  EXPECT_EQ(Events().GetType(30), EventType::None);
}

}  // namespace
