// The lesson, level, work and character-story lookups over small packages.
#include "masterdata/lookups/lesson_lookups.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "masterdata/lookups/story_order_lookups.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/lookups/work_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_services.h"
#include "tools/master_fixture.h"
#include "tools/masterdata_fixture.h"
#include "tools/pinned_clock.h"

namespace {

using Velmo::Game::MasterDataAccessor;
using Velmo::MasterData::MessageServices;
using Velmo::Tools::MasterDataFixture;
using Velmo::Tools::MasterFixture;
namespace Lookups = Velmo::MasterData::Lookups;

// The same rows written in two record shapes read as the same CSV text when
// every field came across unchanged.
template <class A, class B>
void ExpectSameFields(const std::vector<A>& from, const std::vector<B>& to) {
  // A failed ASSERT leaves only this helper and not the calling test, which goes on to its next
  // comparison.
  ASSERT_EQ(from.size(), to.size());
  EXPECT_EQ(MasterDataFixture::WriteTable(from), MasterDataFixture::WriteTable(to));
}

TEST(LessonConversions, DailyAndTutorialRowsConvertFieldForField) {
  MasterFixture master;
  // The single-row checks below pair id 2 with index 1, so they rely on the sample ids counting up
  // from 1.
  const auto daily = MasterDataFixture::SampleRows<DTO::DTOLessonDaily>(3);
  const auto tutorial = MasterDataFixture::SampleRows<DTO::DTOTutorialLesson>(2);
  const auto dailyMissions = MasterDataFixture::SampleRows<DTO::DTOLessonDailyMission>(2);
  const auto tutorialMissions = MasterDataFixture::SampleRows<DTO::DTOTutorialLessonMission>(2);
  const auto dailyTitles = MasterDataFixture::SampleRows<DTO::DTOLessonDailyTalkTitle>(2);
  const auto tutorialTitles = MasterDataFixture::SampleRows<DTO::DTOTutorialLessonTalkTitle>(2);
  // The talk title tables carry a number in their key, and AllAsMain takes that number: 40 reads
  // the daily titles and 41 the tutorial ones.
  master.Records("lesson/daily", daily)
      .Records("tutorial/lesson", tutorial)
      .Records("lesson/daily/mission", dailyMissions)
      .Records("tutorial/lesson/mission", tutorialMissions)
      .Records("lesson/daily/talk/title/40", dailyTitles)
      .Records("tutorial/lesson/talk/title/41", tutorialTitles)
      .Load();
  // Checked before comparing, so a table that could not be written is not mistaken for a faulty
  // conversion.
  ASSERT_TRUE(master.ok());

  ExpectSameFields(daily, Lookups::LessonDaily::AllAsMain());
  ExpectSameFields(tutorial, Lookups::TutorialLesson::AllAsMain());
  ExpectSameFields(dailyMissions, Lookups::LessonDailyMission::AllAsMain());
  ExpectSameFields(tutorialMissions, Lookups::TutorialLessonMission::AllAsMain());
  ExpectSameFields(dailyTitles, Lookups::LessonDailyTalkTitle::AllAsMain(40));
  ExpectSameFields(tutorialTitles, Lookups::TutorialLessonTalkTitle::AllAsMain(41));
  // A number with no table behind it gives an empty list.
  EXPECT_TRUE(Lookups::LessonDailyTalkTitle::AllAsMain(99).empty());

  // Single records are wrapped in one-element lists so that the same field-by-field comparison
  // serves them.
  ExpectSameFields(std::vector<DTO::DTOLessonDaily>{daily[1]},
                   std::vector<DTO::DTOLessonMain>{Lookups::LessonDaily::FindAsMain(2)});
  EXPECT_EQ(Lookups::TutorialLesson::FindAsMain(2).storyId, tutorial[1].storyId);
  EXPECT_EQ(Lookups::LessonDaily::FindAsMain(77).id, 0);
  EXPECT_EQ(Lookups::TutorialLesson::FindAsMain(77).id, 0);
}

TEST(LessonConversions, ADailyChapterShowsItsTitleInTheCurrentLanguage) {
  MasterFixture master;
  // The title column holds a message id, not the text to show. Chapter 2 names a message that does
  // not exist, and its title is expected to be empty.
  master.Table("message", {"id", "messageId", "message", "messageKo"}, {{5, "daily_title_1", "朝", "아침"}})
      .Table("lesson/daily/chapter",
             {"id", "title", "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "startAt"},
             {{1, "daily_title_1", 1, 1, 1, 1, 1, 1, 1, "2026-01-01 00:00:00"},
              {2, "no_such_title", 0, 1, 1, 1, 1, 1, 1, ""}})
      .Load();
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    MessageServices::SetUILanguageProvider([language] { return language; });
    // The rows are converted again after each language change, so a title kept from the first pass
    // would fail the second.
    const std::vector<DTO::DTOLessonMainChapter> chapters = Lookups::LessonDailyChapter::AllAsMain();
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].title, language == 1 ? "朝" : "아침");
    EXPECT_EQ(chapters[0].startAt, "2026-01-01 00:00:00");
    // The daily table written here has no work columns, so these two fields must stay at 0 in the
    // converted chapter.
    EXPECT_EQ(chapters[0].unlockWorkId, 0);
    EXPECT_EQ(chapters[0].workStageLevel, 0);
    EXPECT_EQ(chapters[1].title, "");
    EXPECT_EQ(Lookups::LessonDailyChapter::FindAsMain(1).title, chapters[0].title);
  }
  MessageServices::Reset();
  EXPECT_EQ(Lookups::LessonDailyChapter::FindAsMain(3).id, 0);

  // Open every day needs all seven flags; a chapter without a row is not.
  EXPECT_TRUE(Lookups::LessonDailyChapter::IsShowEveryday(1));
  // Chapter 2 is closed on Sunday alone, and that one flag is enough to fail.
  EXPECT_FALSE(Lookups::LessonDailyChapter::IsShowEveryday(2));
  EXPECT_FALSE(Lookups::LessonDailyChapter::IsShowEveryday(3));
}

// The rows share story 102 between lessons 3 and 5, and work 4 between chapters 2 and 3, so each
// lookup has to show whether it takes the first or the last match.
class MainLessonLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    // Chapters 1 and 2, then chapter 3 holding the table's last lesson.
    master
        .Table("lesson/main", {"id", "chapterId", "storyId"},
               {{1, 1, 101}, {2, 1, 0}, {3, 1, 102}, {4, 2, 0}, {5, 2, 102}, {6, 3, 0}})
        .Table("lesson/main/chapter", {"id", "unlockWorkId", "workStageLevel"}, {{1, 0, 0}, {2, 4, 3}, {3, 4, 5}})
        .Load();
  }
  MasterFixture master;
};

TEST_F(MainLessonLookups, TheLastLessonOfAChapterIncludingTheTablesLast) {
  const struct {
    int lessonId;
    bool last;
  } cases[] = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true}, {6, true}, {7, false}, {0, false}};
  // Lesson 3 is last because lesson 4 already belongs to chapter 2. Lesson 6 has no row after it
  // to compare with and must still count, while 7 and 0 have no row and answer false.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lessonId);
    EXPECT_EQ(Lookups::LessonMain::IsLastChapter(c.lessonId), c.last);
  }
}

TEST_F(MainLessonLookups, StoryChapterAndWorkLookupsTakeTheRightRow) {
  EXPECT_EQ(Lookups::LessonMain::GetLessonIdByStoryId(102).id, 3);  // the first of two
  EXPECT_EQ(Lookups::LessonMain::GetLessonIdByStoryId(999).id, 0);
  // The argument is a chapter id and the answer is a lesson: chapter 1 holds lessons 1 to 3, so 3
  // is returned.
  EXPECT_EQ(Lookups::LessonMain::GetLastChapterInfo(1).id, 3);
  EXPECT_EQ(Lookups::LessonMain::GetLastChapterInfo(2).id, 5);
  EXPECT_EQ(Lookups::LessonMain::GetLastChapterInfo(9).id, 0);
  EXPECT_EQ(Lookups::LessonMainChapter::GetLastChapterByWorkId(4).id, 3);  // the later of two
  EXPECT_EQ(Lookups::LessonMainChapter::GetLastChapterByWorkId(8).id, 0);
}

TEST_F(MainLessonLookups, TheLastLessonMapFollowsANewPackage) {
  // Asking once before the new package is loaded fills the map, so the later checks can tell a
  // rebuilt map from a stale one.
  EXPECT_EQ(Lookups::LessonMain::GetLastChapterInfo(1).id, 3);
  MasterFixture next;
  // This package is loaded while the fixture's own still exists, and the lookups must follow the
  // latest Load.
  next.Table("lesson/main", {"id", "chapterId"}, {{10, 1}, {11, 1}}).Load();
  EXPECT_EQ(Lookups::LessonMain::GetLastChapterInfo(1).id, 11);
  // Chapter 2 ended at lesson 5 in the old package; 0 shows that its entry did not survive.
  EXPECT_EQ(Lookups::LessonMain::GetLastChapterInfo(2).id, 0);
}

TEST(LevelLookups, AWorkTeamSlotOpensAtTheFirstLevelThatAllowsIt) {
  MasterFixture master;
  master.Table("level", {"id", "maxWorkDeckMember"}, {{1, 3}, {2, 3}, {3, 5}, {4, 6}, {5, 6}, {6, 8}}).Load();
  // Slots count from 0, so slot n needs a level that allows more than n members. Slot 3 needs 4
  // members: levels 1 and 2 allow 3, and level 3 with 5 is the first to fit. Slot 8 would need 9,
  // which no level reaches, so the answer is 0.
  const struct {
    int slot;
    int level;
  } cases[] = {{0, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 4}, {7, 6}, {8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(Lookups::Level::GetNeedUserLevelToUnlockWorkDeckSlot(c.slot), c.level);
  }
}

TEST(StoryOrderLookups, TheNextStoryFollowsAKnownStoryOnly) {
  MasterFixture master;
  master.Table("memory/story/chara/7", {"id", "storyId"}, {{1, 700}, {2, 710}, {3, 720}}).Load();
  EXPECT_EQ(Lookups::MemoryStoryChara::FindByStoryId(7, 710).id, 2);
  EXPECT_EQ(Lookups::MemoryStoryChara::FindByStoryId(7, 999).id, 0);
  // The expected value is the row id, not the story id: story 710 follows 700 and sits in row 2.
  // The last story, an unknown story and a character without a table all give 0, so an unknown
  // story must not fall back to the first row.
  const struct {
    int charaId;
    int storyId;
    int next;
  } cases[] = {{7, 700, 2}, {7, 710, 3}, {7, 720, 0}, {7, 999, 0}, {8, 700, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storyId);
    const DTO::DTOMemoryStoryChara next = Lookups::MemoryStoryChara::NextStory(c.charaId, c.storyId);
    EXPECT_EQ(next.id, c.next);
  }
}

// The clock is a member, so each test starts with the time already pinned at noon on 10 March
// 2026.
class EncoreTerms : public ::testing::Test {
 protected:
  Velmo::Tools::PinnedClock clock{Velmo::Engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
  // Fills just the two encore bounds and leaves the rest of the work at its defaults.
  static DTO::DTOWork Work(const char* start, const char* end) {
    DTO::DTOWork work;
    work.encoreStartAt.assign(start);
    work.encoreEndAt.assign(end);
    return work;
  }
};

TEST_F(EncoreTerms, TheRewardTermHoldsBothEndsAndOpenBounds) {
  // Both ends are inclusive, and one second beyond either closes the term. An empty or unreadable
  // bound sets no limit on its side, so two unreadable dates leave the term open.
  const struct {
    const char* start;
    const char* end;
    bool inTerm;
  } cases[] = {
      {"2026-03-10 12:00:00", "2026-03-11 00:00:00", true},  // starts now
      {"2026-03-01 00:00:00", "2026-03-10 12:00:00", true},  // ends now
      {"2026-03-10 12:00:01", "", false},
      {"", "2026-03-10 11:59:59", false},
      {"", "", true},
      {"not a date", "also not", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
    EXPECT_EQ(DTO::IsInEncoreRewardTerm(Work(c.start, c.end)), c.inTerm);
  }
  // At the end second itself the work counts as expired, though the cases above still hold it in
  // term. The two rules overlap for that second, so neither can be replaced by the negation of the
  // other.
  EXPECT_TRUE(DTO::IsExpiredEncoreRewardTerm(Work("", "2026-03-10 12:00:00")));
  EXPECT_FALSE(DTO::IsExpiredEncoreRewardTerm(Work("", "2026-03-10 12:00:01")));
}

}  // namespace
