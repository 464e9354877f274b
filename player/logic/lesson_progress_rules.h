// The lesson progress rules of the lesson list, the locked-chapter popup and
// the memory pages: which chapters and stages are open, which stages are
// cleared, which stories are read, and whether a new main chapter has just
// opened. Each answer is computed from the stored player record and the
// master tables on every call; only CheckNewReleaseLesson writes (the
// release notice of the app settings record). The running-lesson tests are
// in running_status.h.
//
// Main and tutorial stories are read up to high-water marks: a story id
// counts as read once a mark reaches it.
#pragma once

#include <cstdint>

#include "player/logic/lesson_type.h"

namespace Velmo::Logic {

// Chapter 1 and chapters of every kind but MAIN are open; a later main
// chapter opens once the player holds some main-lesson record, the previous
// chapter's last stage is cleared and the chapter's work condition holds.
bool IsUnlockLessonChapter(std::int32_t chapterId, EnumList::LessonType lessonType);
// The last stage (greatest id) of the nearest earlier main chapter that has
// stages is cleared; true for chapters below 2 and when no earlier chapter
// has stages.
bool IsClearedLessonPreviewChapterAllStage(std::int32_t chapterId);
// The chapter's unlocking work has reached the chapter's work level (or no
// work unlocks it); false for a chapter without a row, true for chapter 1.
bool IsUnlockLessonMainChapterByClearWorkLevel(std::int32_t lessonChapterId);

// Stage 1 and stages of kinds other than MAIN and TUTORIAL are open; another
// stage opens once the stage before it is cleared. A main stage also needs
// some main-lesson record; a tutorial stage does not, since the tutorial
// plays its stages before the player has any.
bool IsUnlockLessonStage(std::int32_t lessonId, EnumList::LessonType lessonType);
// A story stage is cleared once its story is read; a play stage once the
// player's record of it is marked clear.
bool IsClearedLessonStage(std::int32_t lessonId, EnumList::LessonType lessonType, std::int32_t eventId);

bool IsAlreadyReadMainStory(std::int32_t masterId);
// gender 1 the male variant's mark, any other gender the female one's.
bool IsAlreadyReadMainStoryGender(std::int32_t masterId, std::int32_t gender);
bool IsAlreadyReadTutorialStory(std::int32_t masterId);
// The highest main story read in either variant; 0 with no main-story record.
std::int32_t GetLatestReadMainStoryId();

// Announces the main chapter after the one of the latest story read, once:
// when the notice names that story's chapter, the next chapter's row
// exists, its opening time has come and its work condition holds, the
// notice moves to the next chapter with its flag set, is saved, and the
// answer is true. False without any main story read.
bool CheckNewReleaseLesson();

}  // namespace Velmo::Logic
