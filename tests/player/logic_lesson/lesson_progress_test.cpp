// Chapter and stage unlocks, clears, story read marks, the chapters' stage
// lists and the new-chapter notice.
#include "player/logic/lesson_progress_rules.h"

#include "player/logic/chapter.h"
#include "tests/player/logic_lesson/rules_fixture.h"

namespace Velmo::PlayerTests {
namespace {

using EnumList::LessonType;

class LessonProgressTest : public RulesTest {
 protected:
  LessonProgressTest() {
    // Chapter 1: stages 1 to 3 (2 tells story 100); chapter 2: stages 4 and
    // 6 (5 is listed last in the file but has the greatest id: no, 6 is);
    // chapter 4: stage 7 tells story 110. No chapter 3 stages.
    master
        .Table("lesson/main", {"id", "chapterId", "storyId"},
               {{1, 1, 0}, {2, 1, 100}, {3, 1, 0}, {6, 2, 0}, {4, 2, 0}, {7, 4, 110}})
        .Table("lesson/main/chapter", {"id", "unlockWorkId", "workStageLevel", "startAt"},
               {{1, 0, 0, ""},
                {2, 3, 4, ""},
                {3, 0, 0, ""},
                {4, 0, 0, ""},
                {5, 0, 0, "2026-03-10 12:00:01"},
                {6, 0, 0, ""}})
        .Table("tutorial/lesson", {"id", "storyId"}, {{1, 0}, {2, 0}, {3, 9}, {4, 0}, {5, 0}})
        .Table("lesson/daily", {"id", "chapterId"}, {{20, 1}, {21, 2}, {22, 1}})
        .Load();
  }
  static void ClearMain(int masterId) {
    Logic::MainLesson record;
    record.masterId = masterId;
    record.isClear = 1;
    user().Lesson.Main.push_back(record);
  }
  static void ReachWork(int workId, int nextLevel) {
    Logic::WorkStage stage;
    stage.workId = workId;
    stage.nextLevel = nextLevel;
    user().Work.Stage.push_back(stage);
  }
  static void ReadMain(int male, int female, int unlocked = 0) {
    user().Memory.Story.Main.push_back({1, unlocked, male, female});
  }
};

TEST_F(LessonProgressTest, StagesClearByRecordOrByStoryAndOpenInOrder) {
  // With no main record at all, no main stage beyond the first opens.
  EXPECT_TRUE(Logic::IsUnlockLessonStage(1, LessonType::MAIN));
  EXPECT_FALSE(Logic::IsUnlockLessonStage(2, LessonType::MAIN));
  ClearMain(1);
  ReadMain(100, 0);
  const struct {
    int lessonId;
    bool cleared;
    bool open;
  } cases[] = {
      {1, true, true},   // its record is clear
      {2, true, true},   // story 100 read in one variant, no record of its own
      {3, false, true},  // stage 2 is cleared
      {4, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lessonId);
    EXPECT_EQ(Logic::IsClearedLessonStage(c.lessonId, LessonType::MAIN, 0), c.cleared);
    EXPECT_EQ(Logic::IsUnlockLessonStage(c.lessonId, LessonType::MAIN), c.open);
  }
  // A record that is not clear does not count.
  Logic::MainLesson unclear;
  unclear.masterId = 3;
  user().Lesson.Main.push_back(unclear);
  EXPECT_FALSE(Logic::IsClearedLessonStage(3, LessonType::MAIN, 0));
  // Daily and event stages are always open; NONE never clears.
  EXPECT_TRUE(Logic::IsUnlockLessonStage(21, LessonType::DAILY));
  EXPECT_TRUE(Logic::IsUnlockLessonStage(8, LessonType::EVENT));
  EXPECT_FALSE(Logic::IsClearedLessonStage(1, LessonType::NONE, 0));
}

TEST_F(LessonProgressTest, TutorialStagesOpenBeforeThePlayerHasAnyMainRecord) {
  ASSERT_TRUE(user().Lesson.Main.empty());
  Logic::TutorialLesson cleared;
  cleared.isClear = 1;
  for (int id : {1, 2, 4}) {
    cleared.masterId = id;
    user().Lesson.Tutorial.push_back(cleared);
  }
  user().Memory.Story.Tutorial.push_back({9});  // the story of stage 3
  const struct {
    int lessonId;
    bool open;
  } cases[] = {{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lessonId);
    EXPECT_EQ(Logic::IsUnlockLessonStage(c.lessonId, LessonType::TUTORIAL), c.open);
  }
  user().Memory.Story.Tutorial[0].readMasterId = 8;  // story 3 no longer read
  EXPECT_FALSE(Logic::IsClearedLessonStage(3, LessonType::TUTORIAL, 0));
  EXPECT_FALSE(Logic::IsUnlockLessonStage(4, LessonType::TUTORIAL));
}

TEST_F(LessonProgressTest, AChapterNeedsThePreviousChaptersLastStageAndItsWork) {
  ClearMain(1);
  ClearMain(4);     // every stage of chapter 2 but its greatest id, 6
  ReachWork(3, 5);  // level 4 reached in work 3
  EXPECT_TRUE(Logic::IsUnlockLessonChapter(1, LessonType::MAIN));
  EXPECT_TRUE(Logic::IsUnlockLessonChapter(9, LessonType::DAILY));
  EXPECT_FALSE(Logic::IsClearedLessonPreviewChapterAllStage(3));
  ClearMain(6);
  EXPECT_TRUE(Logic::IsClearedLessonPreviewChapterAllStage(3));
  EXPECT_TRUE(Logic::IsUnlockLessonChapter(3, LessonType::MAIN));
  // Chapter 2 hangs on stage 3 of chapter 1; chapter 4 on chapter 2, since
  // chapter 3 has no stages; chapter 6, past the table, on chapter 4.
  EXPECT_FALSE(Logic::IsClearedLessonPreviewChapterAllStage(2));
  EXPECT_TRUE(Logic::IsClearedLessonPreviewChapterAllStage(4));
  EXPECT_FALSE(Logic::IsClearedLessonPreviewChapterAllStage(6));
  ReadMain(110, 0);
  EXPECT_TRUE(Logic::IsClearedLessonPreviewChapterAllStage(6));
  EXPECT_TRUE(Logic::IsUnlockLessonChapter(6, LessonType::MAIN));
  EXPECT_FALSE(Logic::IsUnlockLessonChapter(7, LessonType::MAIN));  // no chapter row
}

TEST_F(LessonProgressTest, TheWorkConditionComparesTheLevelReached) {
  EXPECT_FALSE(Logic::IsUnlockLessonMainChapterByClearWorkLevel(2));  // work 3 never played
  const struct {
    int nextLevel;
    bool open;
  } cases[] = {{4, false}, {5, true}, {6, true}};  // chapter 2 asks for level 4
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nextLevel);
    user().Work.Stage.clear();
    ReachWork(3, c.nextLevel);
    EXPECT_EQ(Logic::IsUnlockLessonMainChapterByClearWorkLevel(2), c.open);
  }
  EXPECT_TRUE(Logic::IsUnlockLessonMainChapterByClearWorkLevel(1));
  EXPECT_TRUE(Logic::IsUnlockLessonMainChapterByClearWorkLevel(3));  // no work unlocks it
  EXPECT_FALSE(Logic::IsUnlockLessonMainChapterByClearWorkLevel(8));
  // The chapter stays closed without any main record, whatever the work.
  EXPECT_FALSE(Logic::IsUnlockLessonChapter(2, LessonType::MAIN));
}

TEST_F(LessonProgressTest, StoryMarksAreHighWaterMarksPerVariant) {
  EXPECT_FALSE(Logic::IsAlreadyReadMainStory(1));
  EXPECT_EQ(Logic::GetLatestReadMainStoryId(), 0);
  ReadMain(12, 7);
  ReadMain(3, 15);
  EXPECT_TRUE(Logic::IsAlreadyReadMainStory(15));
  EXPECT_FALSE(Logic::IsAlreadyReadMainStory(16));
  EXPECT_TRUE(Logic::IsAlreadyReadMainStoryGender(12, 1));
  EXPECT_FALSE(Logic::IsAlreadyReadMainStoryGender(13, 1));
  EXPECT_TRUE(Logic::IsAlreadyReadMainStoryGender(15, 2));
  EXPECT_TRUE(Logic::IsAlreadyReadMainStoryGender(15, 0));  // any other gender reads the female mark
  EXPECT_EQ(Logic::GetLatestReadMainStoryId(), 15);
  EXPECT_FALSE(Logic::IsAlreadyReadTutorialStory(1));
}

TEST_F(LessonProgressTest, TheNewChapterIsAnnouncedOnceAndNotBeforeItOpens) {
  ReadMain(100, 0);  // story 100 is told in chapter 1
  ReachWork(3, 5);
  Logic::RuleHooks::StoreNotice(Logic::NoticeKind::Lesson, {1, false});
  EXPECT_TRUE(Logic::CheckNewReleaseLesson());
  EXPECT_EQ(Logic::RuleHooks::Notice(Logic::NoticeKind::Lesson).id, 2);
  EXPECT_TRUE(Logic::RuleHooks::Notice(Logic::NoticeKind::Lesson).notify);
  EXPECT_FALSE(Logic::CheckNewReleaseLesson());  // the notice now names chapter 2

  // Chapter 5 opens one second after now.
  master.Table("lesson/main", {"id", "chapterId", "storyId"}, {{1, 4, 120}}).Load();
  user().Memory.Story.Main[0].maleReadMasterId = 120;
  Logic::RuleHooks::StoreNotice(Logic::NoticeKind::Lesson, {4, false});
  EXPECT_FALSE(Logic::CheckNewReleaseLesson());
  Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(1));
  EXPECT_TRUE(Logic::CheckNewReleaseLesson());
  EXPECT_EQ(Logic::RuleHooks::Notice(Logic::NoticeKind::Lesson).id, 5);
}

TEST_F(LessonProgressTest, TheNoticeWaitsForTheNextChaptersWorkAndForAnyStoryRead) {
  Logic::RuleHooks::StoreNotice(Logic::NoticeKind::Lesson, {1, false});
  EXPECT_FALSE(Logic::CheckNewReleaseLesson());  // no story read yet
  ReadMain(100, 0);
  EXPECT_FALSE(Logic::CheckNewReleaseLesson());  // work 3 not at level 4
  // The notice is written through the app's store once installed.
  std::vector<Logic::ReleaseNotice> saved;
  Logic::RuleHooks::SetNoticeStore(
      [](Logic::NoticeKind) {
        return Logic::ReleaseNotice{1, false};
      },
      [&saved](Logic::NoticeKind kind, Logic::ReleaseNotice notice) {
        if (kind == Logic::NoticeKind::Lesson) saved.push_back(notice);
      });
  ReachWork(3, 5);
  EXPECT_TRUE(Logic::CheckNewReleaseLesson());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].id, 2);
}

TEST_F(LessonProgressTest, ChaptersListTheirKindsStages) {
  const struct {
    LessonType type;
    int chapterId;
    std::vector<int> stages;
  } cases[] = {
      {LessonType::MAIN, 2, {6, 4}},                                                 // file order
      {LessonType::DAILY, 1, {20, 22}}, {LessonType::TUTORIAL, 9, {1, 2, 3, 4, 5}},  // no chapter filter
      {LessonType::MAIN, 3, {}},        {LessonType::NONE, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.chapterId);
    Logic::Chapter chapter(c.chapterId, 0, c.type);
    std::vector<int> ids;
    for (Logic::Stage& stage : chapter.Stages()) {
      EXPECT_EQ(stage.lessonType, c.type);
      ids.push_back(stage.lessonId);
    }
    EXPECT_EQ(ids, c.stages);
  }
  ::DTO::DTOLessonMain eventRow;
  eventRow.id = 70;
  events->lessons[5] = {eventRow};
  Logic::Chapter event(1, 5, LessonType::EVENT);
  ASSERT_EQ(event.Stages().size(), 1u);
  EXPECT_EQ(event.Stages()[0].eventId, 5);
  // Kept once built.
  events->lessons[5].push_back(eventRow);
  EXPECT_EQ(event.Stages().size(), 1u);
}

}  // namespace
}  // namespace Velmo::PlayerTests
