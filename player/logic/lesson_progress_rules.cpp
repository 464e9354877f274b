/*
 * Decides which lesson chapters and stages are open by combining the player's clear records, story
 * marks and work levels with the master tables. The chapter and stage unlock tests both rest on
 * IsClearedLessonStage, which in turn asks the story marks for a stage that has a story and the
 * clear records for one that does not. CheckNewReleaseLesson builds on the same story marks and
 * work condition, and stores the chapter it has announced so that it does not announce it twice.
 */
#include "player/logic/lesson_progress_rules.h"

#include <algorithm>

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/lesson_lookups.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/player_state_view.h"
#include "player/logic/rule_hooks.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using EnumList::LessonType;
using Game::MasterDataAccessor;

// With several records of one stage, a single cleared one is enough.
template <class Record>
bool HasClearedRecord(const std::vector<Record>& records, std::int32_t masterId) {
  return std::any_of(records.begin(), records.end(),
                     [masterId](const Record& record) { return record.masterId == masterId && record.isClear > 0; });
}

const std::vector<Player::UserMemoryMainStory>& MainStories() { return Player::UserData::Memory().Story.Main; }

}  // namespace

bool IsUnlockLessonChapter(std::int32_t chapterId, LessonType lessonType) {
  // Chapter 1 has to pass before the record test below, or a new player without main-lesson
  // records could not start.
  if (chapterId == 1 || lessonType != LessonType::MAIN) return true;
  if (Player::UserData::Lesson().Main.empty()) return false;
  return IsClearedLessonPreviewChapterAllStage(chapterId) && IsUnlockLessonMainChapterByClearWorkLevel(chapterId);
}

bool IsClearedLessonPreviewChapterAllStage(std::int32_t chapterId) {
  if (chapterId < 2) return true;
  if (Player::UserData::Lesson().Main.empty()) return false;
  // The previous chapter is the nearest earlier one that has stages: past
  // the table's last chapter that is the last chapter, and a chapter number
  // the table skips leads to the one before it.
  const auto rows = MasterData::TableRows(MasterDataAccessor::lessonMain());
  std::int32_t previous = 0;
  for (const ::DTO::DTOLessonMain& row : rows) {
    if (row.chapterId < chapterId) previous = std::max(previous, row.chapterId);
  }
  // No earlier chapter has stages, so there is nothing to clear first.
  if (previous == 0) return true;
  std::int32_t lastStage = 0;
  for (const ::DTO::DTOLessonMain& row : rows) {
    // The last stage is the one with the greatest id, wherever it stands in the table. Clearing it
    // stands for the whole chapter; the stages before it are not checked.
    if (row.chapterId == previous) lastStage = std::max(lastStage, row.id);
  }
  return IsClearedLessonStage(lastStage, LessonType::MAIN, 0);
}

bool IsUnlockLessonMainChapterByClearWorkLevel(std::int32_t lessonChapterId) {
  if (lessonChapterId == 1) return true;
  const ::DTO::DTOLessonMainChapter chapter = MasterDataAccessor::lessonMainChapter().Find(lessonChapterId);
  // Find gives a row with id 0 for an unknown chapter, and this must be caught before the next
  // test, where an unset unlockWorkId would read as "no work needed".
  if (chapter.id == 0) return false;
  if (chapter.unlockWorkId == 0) return true;
  for (const WorkStage& stage : Player::UserData::Work().Stage) {
    // nextLevel is the level still to be done, so the one reached is one less: a nextLevel of 6
    // meets a required level of 5 but not 6. The first record of the work decides, and a work
    // without a record keeps the chapter shut.
    if (stage.workId == chapter.unlockWorkId) return stage.nextLevel - 1 >= chapter.workStageLevel;
  }
  return false;
}

bool IsUnlockLessonStage(std::int32_t lessonId, LessonType lessonType) {
  if (lessonId == 1 || (lessonType != LessonType::MAIN && lessonType != LessonType::TUTORIAL)) return true;
  if (lessonType == LessonType::MAIN && Player::UserData::Lesson().Main.empty()) return false;
  // Relies on stage ids running in steps of one across chapters: stage 12 asks for stage 11, not
  // for the nearest lower id in the table.
  return IsClearedLessonStage(lessonId - 1, lessonType, 0);
}

bool IsClearedLessonStage(std::int32_t lessonId, LessonType lessonType, std::int32_t eventId) {
  const Player::UserLesson& lesson = Player::UserData::Lesson();
  switch (lessonType) {
    case LessonType::MAIN: {
      // Stands before the story test, so even a story stage whose story is read is not cleared
      // while the player has no main-lesson record.
      if (lesson.Main.empty()) return false;
      const std::int32_t storyId = MasterDataAccessor::lessonMain().Find(lessonId).storyId;
      if (storyId != 0) return IsAlreadyReadMainStory(storyId);
      return HasClearedRecord(lesson.Main, lessonId);
    }
    case LessonType::DAILY: return HasClearedRecord(lesson.Daily, lessonId);
    case LessonType::TUTORIAL: {
      const std::int32_t storyId = MasterDataAccessor::tutorialLesson().Find(lessonId).storyId;
      if (storyId != 0) return IsAlreadyReadTutorialStory(storyId);
      return HasClearedRecord(lesson.Tutorial, lessonId);
    }
    case LessonType::EVENT: {
      const EventUser* user = StoredEventUser(eventId);
      // An event the player has no stored record for counts as not cleared.
      return user && HasClearedRecord(user->Lesson.Main, lessonId);
    }
    case LessonType::NONE: break;
  }
  return false;
}

// Either variant's mark is enough. With the male mark at 8 and the female mark at 5, story 7 is
// read here, but for the female variant alone it is not.
bool IsAlreadyReadMainStory(std::int32_t masterId) {
  const auto& stories = MainStories();
  return std::any_of(stories.begin(), stories.end(), [masterId](const Player::UserMemoryMainStory& story) {
    return story.maleReadMasterId >= masterId || story.femaleReadMasterId >= masterId;
  });
}

bool IsAlreadyReadMainStoryGender(std::int32_t masterId, std::int32_t gender) {
  const auto& stories = MainStories();
  return std::any_of(stories.begin(), stories.end(), [masterId, gender](const Player::UserMemoryMainStory& story) {
    return (gender == 1 ? story.maleReadMasterId : story.femaleReadMasterId) >= masterId;
  });
}

bool IsAlreadyReadTutorialStory(std::int32_t masterId) {
  const auto& stories = Player::UserData::Memory().Story.Tutorial;
  return std::any_of(stories.begin(), stories.end(), [masterId](const Player::UserMemoryTutorialStory& story) {
    return story.readMasterId >= masterId;
  });
}

std::int32_t GetLatestReadMainStoryId() {
  std::int32_t latest = 0;
  for (const Player::UserMemoryMainStory& story : MainStories()) {
    latest = std::max({latest, story.maleReadMasterId, story.femaleReadMasterId});
  }
  return latest;
}

bool CheckNewReleaseLesson() {
  // Without a story read there is no chapter to announce after.
  if (MainStories().empty()) return false;
  // The latest story is turned into its chapter through the lesson row that holds it; all tests
  // below are about the chapter after that one.
  const std::int32_t chapter =
      MasterData::Lookups::LessonMain::GetLessonIdByStoryId(GetLatestReadMainStoryId()).chapterId;
  const ::DTO::DTOLessonMainChapter next = MasterDataAccessor::lessonMainChapter().Find(chapter + 1);
  if (next.id == 0) return false;
  if (!MasterData::DateTimeUtil::IsInTerm(next.startAt, std::string_view())) return false;
  // This makes the announcement a single one. With the latest story in chapter 3 and the notice at
  // 3, the notice moves to 4; the next call compares 3 with 4 and stops, until a story of chapter
  // 4 is read.
  if (chapter != RuleHooks::Notice(NoticeKind::Lesson).id) return false;
  // Asks for the work condition but not for the last stage of the current chapter, so the answer
  // can be true before IsUnlockLessonChapter opens the next chapter.
  if (!IsUnlockLessonMainChapterByClearWorkLevel(chapter + 1)) return false;
  // Written last, after every test has passed, so a call that answers false leaves the notice as
  // it was.
  RuleHooks::StoreNotice(NoticeKind::Lesson, ReleaseNotice{chapter + 1, true});
  return true;
}

}  // namespace Velmo::Logic
