// The accessors of the lesson tables that add lookups of their own. Lessons
// of every kind are handled in the main-lesson shapes (`DTOLessonMain`,
// `DTOLessonMainMission`, `DTOLessonMainTalkTitle`, `DTOLessonMainChapter`):
// the daily and tutorial accessors hand their rows out converted, so the
// stage and chapter rules read any kind alike.
//
//   auto& daily = MasterDataAccessor::lessonDaily();
//   DTOLessonMain stage = daily.FindAsMain(lessonId);            // id 0 when none
//   bool ends = MasterDataAccessor::lessonMain().IsLastChapter(lessonId);
//
// Conversions build a new list from the table on every call, in file order.
// Lookups that find nothing give the default record (every number 0).
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "masterdata/master_accessor.h"
#include "masterdata/records/lesson.h"
#include "masterdata/records/tutorial.h"

namespace DTO::Accessor {

class LessonDailyMasterAccessor
    : public Velmo::MasterData::MasterAccessor<LessonDailyMasterAccessor, DTOLessonDailyContainer, DTOLessonDaily> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "daily";

  std::vector<DTOLessonMain> AllAsMain();
  DTOLessonMain FindAsMain(int id);
};

class LessonDailyMissionMasterAccessor
    : public Velmo::MasterData::MasterAccessor<LessonDailyMissionMasterAccessor, DTOLessonDailyMissionContainer,
                                               DTOLessonDailyMission> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/daily";
  static constexpr std::string_view FILE_NAME = "mission";

  std::vector<DTOLessonMainMission> AllAsMain();
};

class LessonDailyTalkTitleMasterAccessor
    : public Velmo::MasterData::SequenceMasterAccessor<LessonDailyTalkTitleMasterAccessor,
                                                       DTOLessonDailyTalkTitleContainer, DTOLessonDailyTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/daily/talk/title";

  // The rows of the file numbered `index` (a stage id).
  std::vector<DTOLessonMainTalkTitle> AllAsMain(int index);
};

class LessonDailyChapterMasterAccessor
    : public Velmo::MasterData::MasterAccessor<LessonDailyChapterMasterAccessor, DTOLessonDailyChapterContainer,
                                               DTOLessonDailyChapter> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/daily";
  static constexpr std::string_view FILE_NAME = "chapter";

  // The title resolved to its message text in the UI language of the call;
  // no work unlocks a daily chapter (`unlockWorkId` and `workStageLevel` 0).
  std::vector<DTOLessonMainChapter> AllAsMain();
  DTOLessonMainChapter FindAsMain(int id);
  // Open on all seven weekdays; false for an id without a row.
  bool IsShowEveryday(int id);
};

class LessonMainChapterMasterAccessor
    : public Velmo::MasterData::MasterAccessor<LessonMainChapterMasterAccessor, DTOLessonMainChapterContainer,
                                               DTOLessonMainChapter> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson/main";
  static constexpr std::string_view FILE_NAME = "chapter";

  // The last chapter row in file order that the work unlocks.
  DTOLessonMainChapter GetLastChapterByWorkId(int workId);
};

class LessonMainMasterAccessor
    : public Velmo::MasterData::MasterAccessor<LessonMainMasterAccessor, DTOLessonMainContainer, DTOLessonMain> {
 public:
  static constexpr std::string_view FILE_PATH = "lesson";
  static constexpr std::string_view FILE_NAME = "main";

  // The first lesson row in file order that tells the story.
  DTOLessonMain GetLessonIdByStoryId(int storyId);
  // Whether the lesson is the last one of its chapter in file order: the
  // next row starts a later chapter, or there is no next row (the table's
  // last lesson ends its chapter too). False for an id not in the table.
  bool IsLastChapter(int lessonId);
  // The last lesson row in file order of the chapter; the default record
  // for a chapter without lessons. The map behind it is built on the first
  // call after the table was read and lives as long as this accessor.
  DTOLessonMain GetLastChapterInfo(int chapterId);

 private:
  std::unordered_map<int, DTOLessonMain> _lastChapterDictionary;
  bool _lastChapterDictionaryBuilt = false;
};

class TutorialLessonMasterAccessor
    : public Velmo::MasterData::MasterAccessor<TutorialLessonMasterAccessor, DTOTutorialLessonContainer,
                                               DTOTutorialLesson> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial";
  static constexpr std::string_view FILE_NAME = "lesson";

  std::vector<DTOLessonMain> AllAsMain();
  DTOLessonMain FindAsMain(int id);
};

class TutorialLessonMissionMasterAccessor
    : public Velmo::MasterData::MasterAccessor<TutorialLessonMissionMasterAccessor, DTOTutorialLessonMissionContainer,
                                               DTOTutorialLessonMission> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/lesson";
  static constexpr std::string_view FILE_NAME = "mission";

  std::vector<DTOLessonMainMission> AllAsMain();
};

class TutorialLessonTalkTitleMasterAccessor
    : public Velmo::MasterData::SequenceMasterAccessor<
          TutorialLessonTalkTitleMasterAccessor, DTOTutorialLessonTalkTitleContainer, DTOTutorialLessonTalkTitle> {
 public:
  static constexpr std::string_view FILE_PATH = "tutorial/lesson/talk/title";

  std::vector<DTOLessonMainTalkTitle> AllAsMain(int index);
};

}  // namespace DTO::Accessor
