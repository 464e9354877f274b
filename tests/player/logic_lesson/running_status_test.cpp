// Whether a lesson or a work runs on the server: every running record
// counts, deck 0 stands for any deck, and nothing runs during a tutorial
// step. Works are asked of the plain works, event works, encores and
// special works.
#include "player/logic/running_status.h"

#include "tests/player/logic_lesson/rules_fixture.h"

namespace Velmo::PlayerTests {
namespace {

class RunningStatusTest : public RulesTest {
 protected:
  static Player::UserLessonStatus Lesson(int status, int deckNo) {
    Player::UserLessonStatus record;
    record.status = status;
    record.deckNo = deckNo;
    return record;
  }
  template <class Status>
  static Status Running(int status, int deckNo) {
    Status record;
    record.status = status;
    record.deckNo = deckNo;
    return record;
  }
};

TEST_F(RunningStatusTest, EveryRunningLessonRecordIsCompared) {
  EXPECT_FALSE(Logic::IsValidLessonStatus(0));
  EXPECT_EQ(Logic::GetLessonStatus(), nullptr);
  // Deck 3 has ended; deck 1 runs first, deck 2 runs after it.
  user().Lesson.Status = {Lesson(0, 3), Lesson(1, 1), Lesson(2, 2)};
  const struct {
    int deckNo;
    bool running;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deckNo);
    EXPECT_EQ(Logic::IsValidLessonStatus(c.deckNo), c.running);
  }
  ASSERT_NE(Logic::GetLessonStatus(), nullptr);
  EXPECT_EQ(Logic::GetLessonStatus()->deckNo, 1);
  InTutorial(true);
  EXPECT_FALSE(Logic::IsValidLessonStatus(0));
  EXPECT_FALSE(Logic::IsValidLessonStatus(1));
}

TEST_F(RunningStatusTest, TheEncoreFlagChoosesOnlyWithAnEventId) {
  user().Work.Status = {Running<Logic::WorkStatus>(0, 1), Running<Logic::WorkStatus>(1, 2)};
  Logic::EventUser& pvr = EventPlayer(7, Logic::EventType::Pvr);
  pvr.Encore.Status = {Running<Logic::EncoreStatus>(1, 5)};
  const struct {
    int eventId;
    bool encore;
    int deckNo;
    bool running;
  } cases[] = {
      {0, false, 2, true}, {0, true, 2, true},  // the plain works, whatever the flag
      {0, false, 0, true}, {0, false, 1, false}, {7, true, 5, true},
      {7, true, 2, false}, {7, false, 0, false}, {99, true, 0, false},  // an event of no kind has no records
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.eventId) + (c.encore ? " encore " : " work ") + std::to_string(c.deckNo));
    EXPECT_EQ(Logic::IsValidWorkStatus(c.eventId, c.encore, c.deckNo), c.running);
  }
  // The status is the first record, running or not.
  ASSERT_NE(Logic::GetWorkStatus(0, false), nullptr);
  EXPECT_EQ(Logic::GetWorkStatus(0, false)->deckNo, 1);
  EXPECT_EQ(Logic::GetWorkStatus(7, false), nullptr);
  EXPECT_EQ(Logic::GetWorkStatus(7, true)->deckNo, 5);
  InTutorial(true);
  EXPECT_FALSE(Logic::IsValidWorkStatus(0, false, 0));
}

TEST_F(RunningStatusTest, AnyRunningWorkLooksAtPlayableEventsAndSetsSpecialWorksApart) {
  EventPlayer(7, Logic::EventType::Pvr).Work.Status = {Running<Logic::WorkStatus>(1, 4)};
  EventPlayer(8, Logic::EventType::Prd).Encore.Status = {Running<Logic::EncoreStatus>(1, 6)};
  EXPECT_FALSE(Logic::HasAnyValidWorkStatus(0));  // no event is playable yet
  EXPECT_FALSE(Logic::HasAnyValidSpecialWorkStatus());
  events->playable = {8, 7};
  EXPECT_TRUE(Logic::HasAnyValidWorkStatus(0));
  EXPECT_TRUE(Logic::HasAnyValidWorkStatus(4));
  EXPECT_FALSE(Logic::HasAnyValidWorkStatus(6));  // only the special work runs for deck 6
  EXPECT_TRUE(Logic::HasAnyValidSpecialWorkStatus());

  user().Work.Status = {Running<Logic::WorkStatus>(1, 6)};
  EXPECT_TRUE(Logic::HasAnyValidWorkStatus(6));
  InTutorial(true);
  EXPECT_FALSE(Logic::HasAnyValidWorkStatus(0));
  EXPECT_FALSE(Logic::HasAnyValidSpecialWorkStatus());
}

}  // namespace
}  // namespace Velmo::PlayerTests
