// Which campaigns run now: first rows in file order, lists in file order,
// both ends of every term inclusive, empty or unreadable dates open.
#include "masterdata/lookups/campaign_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/masterdata/lookups_items/row_ids.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace {

using Velmo::Tools::MasterFixture;
using Velmo::Tools::PinnedClock;
namespace Lookups = Velmo::MasterData::Lookups;

using Velmo::Tools::Ids;

// Asks the campaign lookups which rows are in term at a pinned moment. Every test starts at noon
// on 10 May 2024, describes its tables through the fixture and calls Load before the first lookup;
// later clock changes go through PinnedClock::Set. Some lookups return all rows in term and others
// just the first, with id 0 standing for none. One test needs no tables: it fills two records by
// hand and checks the phase functions on them.
class CampaignLookups : public ::testing::Test {
 protected:
  // The row dates below are chosen around this second, so changing it changes the expected ids in
  // most tests.
  PinnedClock clock{Velmo::Engine::DateTime::FromCivil(2024, 5, 10, 12, 0, 0)};
  MasterFixture master;
};

TEST_F(CampaignLookups, ChallengeCampaignsInTermKeepFileOrderWithInclusiveAndOpenBounds) {
  master
      .Table("campaign/challenge", {"id", "startAt", "endAt"},
             {{5, "2024-05-10 12:00:00", "2024-05-20 00:00:00"},  // starts this second
              {2, "2024-05-01 00:00:00", "2024-05-10 12:00:00"},  // ends this second
              {9, "2024-05-10 12:00:01", ""},                     // starts a second late
              {3, "", ""},                                        // open both ways
              {4, "not a date", "2024-05-10 11:59:59"},           // ended a second ago
              {7, "garbage", "garbage"}})                         // unreadable: open
      .Load();
  // Row 9 starts one second too late. Row 4 is left out by its end date alone, since its
  // unreadable start counts as open. The order 5, 2, 3, 7 is that of the file, not of the ids.
  EXPECT_EQ(Ids(Lookups::CampaignChallenge::FetchInTermCampaigns()), (std::vector<int>{5, 2, 3, 7}));
}

TEST_F(CampaignLookups, VotingLookupsTakeTheFirstRowInFileOrder) {
  master
      .Table("campaign/voting/manager", {"id", "startAt", "canVoteAt", "endAt", "aggregatedAt", "completedAt"},
             {{8, "2024-05-01 00:00:00", "2024-05-11 00:00:00", "2024-05-20 00:00:00", "2024-05-21 00:00:00",
               "2024-05-22 00:00:00"},
              {6, "2024-05-09 00:00:00", "2024-05-09 00:00:00", "2024-05-20 00:00:00", "", ""}})
      .Load();
  // Row 8 is shown (started earlier in the file) but cannot be played yet.
  EXPECT_EQ(Lookups::CampaignVotingManager::GetCurrentShowCampaignId(), 8);
  // Row 8 opens for voting on 11 May, so the search goes on to row 6, open since the 9th. The two
  // questions can therefore name different campaigns at the same time.
  EXPECT_EQ(Lookups::CampaignVotingManager::GetCurrentCanPlayCampaignId(), 6);
  EXPECT_TRUE(Lookups::CampaignVotingManager::HasAnyCampaign());

  // Row 8 completed on 22 May and no longer hides the row after it.
  PinnedClock::Set("2024-05-30 00:00:00");
  // Row 6 has no completion date: once started it stays for ever.
  EXPECT_EQ(Lookups::CampaignVotingManager::GetCurrentShowCampaignId(), 6);
  // Before either start date, so both ids fall to 0.
  PinnedClock::Set("2024-04-01 00:00:00");
  EXPECT_EQ(Lookups::CampaignVotingManager::GetCurrentShowCampaignId(), 0);
  EXPECT_EQ(Lookups::CampaignVotingManager::GetCurrentCanPlayCampaignId(), 0);
  EXPECT_FALSE(Lookups::CampaignVotingManager::HasAnyCampaign());
}

TEST_F(CampaignLookups, FreebieShownWithoutStartFromTheBeginning) {
  master
      .Table("campaign/freebie/manager", {"id", "startAt", "completedAt"},
             {{3, "2024-06-01 00:00:00", ""}, {4, "", "2024-05-10 12:00:00"}})
      .Load();
  // Row 3 comes first but starts in June, so it is passed over. Row 4 completes at exactly the
  // pinned second and still counts.
  EXPECT_EQ(Lookups::CampaignFreebieManager::GetCurrentShowCampaignId(), 4);
  // One second later row 4 is over and row 3 has still not begun, which leaves nothing to show.
  PinnedClock::Set("2024-05-10 12:00:01");
  EXPECT_EQ(Lookups::CampaignFreebieManager::GetCurrentShowCampaignId(), 0);
}

TEST_F(CampaignLookups, PhasesShareTheirBoundaryDates) {
  DTO::DTOCampaignVotingManager voting;
  voting.startAt = "2024-05-01 00:00:00";
  voting.canVoteAt = "2024-05-05 00:00:00";
  voting.endAt = "2024-05-10 00:00:00";
  voting.aggregatedAt = "2024-05-12 00:00:00";
  voting.completedAt = "2024-05-15 00:00:00";
  DTO::DTOCampaignFreebieManager freebie;
  // The freebie takes the same five dates, with applyAt in the place of canVoteAt, so one table of
  // expected phases serves both types.
  freebie.startAt = voting.startAt;
  freebie.applyAt = voting.canVoteAt;
  freebie.endAt = voting.endAt;
  freebie.aggregatedAt = voting.aggregatedAt;
  freebie.completedAt = voting.completedAt;
  struct Case {
    const char* now;
    bool before, running, aggregating, result;
  };
  // A date that ends one phase also starts the next, so two flags are true at 5, 10 and 12 May.
  // The first and last moments lie one second outside the whole span and belong to no phase.
  const Case cases[] = {
      {"2024-04-30 23:59:59", false, false, false, false}, {"2024-05-01 00:00:00", true, false, false, false},
      {"2024-05-05 00:00:00", true, true, false, false},   {"2024-05-07 00:00:00", false, true, false, false},
      {"2024-05-10 00:00:00", false, true, true, false},   {"2024-05-12 00:00:00", false, false, true, true},
      {"2024-05-15 00:00:00", false, false, false, true},  {"2024-05-15 00:00:01", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    PinnedClock::Set(c.now);
    // This phase begins at startAt, not earlier: on 30 April it is false although voting has not
    // opened.
    EXPECT_EQ(DTO::IsBeforeVotingTerm(voting), c.before);
    EXPECT_EQ(DTO::IsVotingTerm(voting), c.running);
    EXPECT_EQ(DTO::IsAggregatingTerm(voting), c.aggregating);
    EXPECT_EQ(DTO::IsResultTerm(voting), c.result);
    EXPECT_EQ(DTO::IsBeforeApplyTerm(freebie), c.before);
    EXPECT_EQ(DTO::IsApplyTerm(freebie), c.running);
    EXPECT_EQ(DTO::IsAggregatingTerm(freebie), c.aggregating);
    EXPECT_EQ(DTO::IsResultTerm(freebie), c.result);
  }
}

TEST_F(CampaignLookups, UnlockChaptersKeepDuplicatesAndMissesInOrder) {
  // Rows 1 and 3 unlock the same chapter, row 2 names a chapter that is not in the chapter table,
  // and row 4 does not start until 2030.
  master.Table("campaign/lesson/daily/unlock", {"id", "chapterId", "startAt", "endAt"},
               {{1, 30, "", ""}, {2, 99, "", ""}, {3, 30, "", ""}, {4, 31, "2030-01-01 00:00:00", ""}});
  master.Table("lesson/daily/chapter", {"id", "title"}, {{30, "spring"}, {31, "summer"}}).Load();
  EXPECT_EQ(Ids(Lookups::CampaignLessonDailyUnlock::FetchInTermChapters()), (std::vector<int>{1, 2, 3}));
  std::vector<DTO::DTOLessonDailyChapter> chapters = Lookups::CampaignLessonDailyUnlock::FetchUnlockCapter();
  // One entry per campaign in term, in the same order: the missing chapter 99 becomes a record
  // with id 0, and chapter 30 appears twice. Callers must expect both.
  EXPECT_EQ(Ids(chapters), (std::vector<int>{30, 0, 30}));
  EXPECT_EQ(chapters[0].title, "spring");
}

TEST_F(CampaignLookups, LessonAndWorkBonusesFilterByTermFirst) {
  master.Table("campaign/lesson/extend", {"id", "startAt", "endAt"},
               {{1, "", "2024-05-01 00:00:00"}, {2, "2024-05-01 00:00:00", ""}, {3, "", ""}});
  master.Table("campaign/work/extend", {"id", "workId", "startAt", "endAt"},
               {{1, 7, "", "2024-05-01 00:00:00"}, {2, 8, "", ""}, {3, 7, "", ""}, {4, 7, "", ""}});
  master.Load();
  // Row 1 ended on 1 May, so the first row still running is 2, and row 3 is not reached.
  EXPECT_EQ(Lookups::CampaignLessonExtend::FetchCurrentCampaign().id, 2);
  EXPECT_EQ(Ids(Lookups::CampaignWorkExtend::FetchInTermCampaigns()), (std::vector<int>{2, 3, 4}));
  // Row 1 has the wanted work id but has expired. Matching the id before the term would stop
  // there; filtering first leads to row 3, ahead of row 4.
  EXPECT_EQ(Lookups::CampaignWorkExtend::FindInTermCampaignWithWorkId(7).id, 3);
  EXPECT_EQ(Lookups::CampaignWorkExtend::FindInTermCampaignWithWorkId(9).id, 0);

  PinnedClock::Set("2030-01-01 00:00:00");
  // The earlier table had rows with no end date, which would still be running in 2030, so it is
  // replaced by one that holds only an expired row.
  master.Table("campaign/lesson/extend", {"id", "startAt", "endAt"}, {{1, "", "2024-05-01 00:00:00"}}).Load();
  EXPECT_EQ(Lookups::CampaignLessonExtend::FetchCurrentCampaign().id, 0);
}

}  // namespace
