// Lookups over the lesson tables. Lessons of every kind are handled in the
// main-lesson shapes (`DTOLessonMain`, `DTOLessonMainMission`,
// `DTOLessonMainTalkTitle`, `DTOLessonMainChapter`): the daily and tutorial
// tables are handed out converted, so the stage and chapter rules read any
// kind alike. Conversions build a new list in file order on every call;
// lookups that find nothing give the empty record (id 0).
//
//   DTOLessonMain stage = Lookups::LessonDaily::FindAsMain(lessonId);
//   bool ends = Lookups::LessonMain::IsLastChapter(lessonId);
#pragma once

#include <vector>

#include "masterdata/records/lesson.h"
#include "masterdata/records/tutorial.h"

namespace Velmo::MasterData::Lookups {

namespace LessonDaily {
std::vector<::DTO::DTOLessonMain> AllAsMain();
::DTO::DTOLessonMain FindAsMain(int id);
}  // namespace LessonDaily

namespace LessonDailyMission {
std::vector<::DTO::DTOLessonMainMission> AllAsMain();
}  // namespace LessonDailyMission

namespace LessonDailyTalkTitle {
// The rows of the file numbered `index` (a stage id).
std::vector<::DTO::DTOLessonMainTalkTitle> AllAsMain(int index);
}  // namespace LessonDailyTalkTitle

namespace LessonDailyChapter {
// The title resolved to its message text in the UI language of the call; no
// work unlocks a daily chapter (`unlockWorkId` and `workStageLevel` 0).
std::vector<::DTO::DTOLessonMainChapter> AllAsMain();
::DTO::DTOLessonMainChapter FindAsMain(int id);
// Open on all seven weekdays; false for an id without a row.
bool IsShowEveryday(int id);
}  // namespace LessonDailyChapter

namespace LessonMainChapter {
// The last chapter row in file order that the work unlocks.
::DTO::DTOLessonMainChapter GetLastChapterByWorkId(int workId);
}  // namespace LessonMainChapter

namespace LessonMain {
// The first lesson row in file order that tells the story.
::DTO::DTOLessonMain GetLessonIdByStoryId(int storyId);
// Whether the lesson is the last one of its chapter in file order: the next
// row starts a later chapter, or there is no next row (the table's last
// lesson ends its chapter too). False for an id not in the table.
bool IsLastChapter(int lessonId);
// The last lesson row in file order of the chapter; the empty record for a
// chapter without lessons. Answered from a map of the table built on first
// use and again after the registry hands out another table.
::DTO::DTOLessonMain GetLastChapterInfo(int chapterId);
}  // namespace LessonMain

namespace TutorialLesson {
std::vector<::DTO::DTOLessonMain> AllAsMain();
::DTO::DTOLessonMain FindAsMain(int id);
}  // namespace TutorialLesson

namespace TutorialLessonMission {
std::vector<::DTO::DTOLessonMainMission> AllAsMain();
}  // namespace TutorialLessonMission

namespace TutorialLessonTalkTitle {
std::vector<::DTO::DTOLessonMainTalkTitle> AllAsMain(int index);
}  // namespace TutorialLessonTalkTitle

}  // namespace Velmo::MasterData::Lookups
