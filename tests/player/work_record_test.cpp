/*
 * Checks what work, score and encore records answer from hand-built rows, and how an event
 * applicant's age and language are read. The tests share a game clock set to noon on 2024-04-01,
 * and the time checks are judged against it. Master lookups are static and run against fake event
 * rules installed by the test itself.
 */
#include "player/records/work.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/game/game_date_time.h"
#include "player/event/event_registry_information.h"
#include "tests/player/fake_event_rules.h"

namespace Velmo::Logic {
namespace {

class WorkRecordTest : public ::testing::Test {
 protected:
  // Set again before each test, since the clock is static and would otherwise carry over from one
  // test to the next.
  void SetUp() override { Game::GameDateTime::Reset(*Engine::DateTime::Parse("2024-04-01 12:00:00")); }
  Engine::Testing::FrameHarness harness{0.1};
};

TEST_F(WorkRecordTest, NextLevelIsOneUnplayedAndFiftyOnceComplete) {
  Work work;
  WorkStage stage;
  stage.workId = 4;
  stage.nextLevel = 7;
  stage.isComplete = 1;
  work.Stage.push_back(stage);
  // The stored 7 is passed over while isComplete is 1; clearing the flag below brings it back.
  EXPECT_EQ(work.GetNextLevel(4), 50);
  EXPECT_EQ(work.GetNextLevel(5), 1);
  work.Stage[0].isComplete = 0;
  EXPECT_EQ(work.GetNextLevel(4), 7);
}

TEST_F(WorkRecordTest, TimeTestsAreStrictAndFalseForUnreadableTimes) {
  struct Case {
    int score;
    const char* expireAt;
    bool progressing;
  };
  // An expiry equal to the clock has already passed. The third row has time left but a score of 0,
  // which alone makes it false.
  const Case cases[] = {{10, "2024-04-01 12:00:01", true},
                        {10, "2024-04-01 12:00:00", false},
                        {0, "2024-04-02 00:00:00", false},
                        {10, "", false},
                        {10, "not a time", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expireAt);
    WorkScore score;
    score.score = c.score;
    score.expireAt = c.expireAt;
    EXPECT_EQ(score.IsProgressing(), c.progressing);
  }
}

TEST_F(WorkRecordTest, EncoresAreFoundByEncoreIdAndTheFirstValidStageCounts) {
  Encore encore;
  EncoreStage ended;
  ended.encoreId = 1;
  ended.endAt = "2024-03-01 00:00:00";
  EncoreStage first = ended;
  first.encoreId = 2;
  first.endAt = "2024-04-03 00:00:00";
  // Keeps the end time of the copied stage, so both are valid and their order in Stage decides
  // which one counts.
  EncoreStage second = first;
  second.encoreId = 3;
  encore.Stage = {ended};
  EXPECT_FALSE(encore.HasAnyEncore());
  EXPECT_FALSE(encore.EncoreEndAt().has_value());
  EXPECT_EQ(encore.EncoreWorkId(), 0);
  encore.Stage = {ended, first, second};
  EXPECT_TRUE(encore.HasAnyEncore());
  EXPECT_EQ(encore.EncoreWorkId(), 2);
  EXPECT_EQ(encore.GetStage(3)->WorkId(), 3);
  EXPECT_TRUE(encore.GetStage(3)->IsEncore());
  EXPECT_EQ(encore.GetStatus(), nullptr);
}

TEST_F(WorkRecordTest, EventWorkMastersComeFromTheEventsTablesWithTheEncoreFlag) {
  PlayerTests::ScopedEventRules scoped;
  EXPECT_EQ(Work::GetDTOWorkMaster(900, 4, true).id, 900);
  // A lookup without a match gives a master with id 0, so callers test the id.
  EXPECT_EQ(Work::GetDTOWorkMaster(900, 4, false).id, 0);
  EXPECT_EQ(Work::GetDTOWorkStageMaster(8, 4, 2, true).score, 81);
  EXPECT_EQ(Work::GetDTOWorkStageMaster(8, 4, 3, true).id, 0);
  EXPECT_EQ(Work::GetDTOWorkStageMaster(8, 0, 2, true).id, 0);  // no plain tables here
}

}  // namespace
}  // namespace Velmo::Logic

namespace Velmo::Logic {
namespace {

TEST_F(WorkRecordTest, ApplicantsAreMinorsUnderTwelveAndAnUnreadableBirthdayReadsAsTheMinimumDate) {
  struct Case {
    const char* birthday;
    bool minor;
  };
  // The server clock reads 2024-04-01 12:00:00.
  const Case cases[] = {{"2012-04-01", false}, {"2012-04-02", true},  {"2015-01-01", true},
                        {"", false},           {"2015/01/01", false}, {"2015-13-01", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birthday);
    EventRegistryInformation applicant(2, 9);
    applicant.birthday = c.birthday;
    EXPECT_EQ(applicant.IsMinority(), c.minor);
    EXPECT_EQ(applicant.Language(), 2);
  }
  EXPECT_EQ(EventRegistryInformation().Language(), 1);
  EXPECT_EQ(EventRegistryInformation().DateOfBirth(), Engine::DateTime());
}

}  // namespace
}  // namespace Velmo::Logic
