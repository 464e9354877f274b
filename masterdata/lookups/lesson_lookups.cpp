/*
 * Hands daily and tutorial lesson rows out in the main-lesson shapes and answers order questions
 * about the main lesson and chapter tables. The AllAsMain functions pass a table view and a
 * converter to ConvertAll; the FindAsMain functions convert a single keyed row. Answers about a
 * first, last or next row rest on file order, so IsLastChapter needs a chapter's lessons to stand
 * together. Only GetLastChapterInfo keeps state of its own between calls, a map tied to the
 * container it was built from.
 */
#include "masterdata/lookups/lesson_lookups.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::MasterData::Lookups {

namespace {

using Game::MasterDataAccessor;

// Daily and tutorial stages share the main stage's columns, so a stage
// converts by copying the shared shape.
template <class Stage>
::DTO::DTOLessonMain AsMain(const Stage& row) {
  ::DTO::DTOLessonMain main;
  // Assigning through the base reference copies just the LessonStageColumns part. Fields that
  // DTOLessonMain declares itself keep their initial values, and a column added to the daily or
  // tutorial record alone is not carried over.
  static_cast<::DTO::LessonStageColumns&>(main) = row;
  return main;
}

// Fields are copied one by one, here and in TitleAsMain, so a new column reaches callers only
// after it gets its own line in the converter.
template <class Mission>
::DTO::DTOLessonMainMission MissionAsMain(const Mission& row) {
  ::DTO::DTOLessonMainMission main;
  main.id = row.id;
  main.name = row.name;
  main.text = row.text;
  return main;
}

template <class Title>
::DTO::DTOLessonMainTalkTitle TitleAsMain(const Title& row) {
  ::DTO::DTOLessonMainTalkTitle main;
  main.id = row.id;
  main.talkId = row.talkId;
  main.partnerIndex = row.partnerIndex;
  main.charaId = row.charaId;
  main.title = row.title;
  return main;
}

::DTO::DTOLessonMainChapter ChapterAsMain(const ::DTO::DTOLessonDailyChapter& row) {
  ::DTO::DTOLessonMainChapter main;
  main.id = row.id;
  main.title = ::DTO::Accessor::MessageMasterAccessor::GetMessage(std::string_view(row.title), "");
  main.startAt = row.startAt;
  return main;
}

template <class Rows, class Convert>
auto ConvertAll(const Rows& rows, Convert convert) {
  // The element type is whatever the converter returns. decltype does not evaluate its operand, so
  // the null begin() of an empty view is not dereferenced here.
  std::vector<decltype(convert(*rows.begin()))> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(convert(row));
  return out;
}

}  // namespace

std::vector<::DTO::DTOLessonMain> LessonDaily::AllAsMain() {
  return ConvertAll(TableRows(MasterDataAccessor::lessonDaily()), AsMain<::DTO::DTOLessonDaily>);
}

// Ids are unique within a table, so the keyed row is the first converted row
// with that id; an absent id converts the empty record.
::DTO::DTOLessonMain LessonDaily::FindAsMain(int id) { return AsMain(MasterDataAccessor::lessonDaily().Find(id)); }

std::vector<::DTO::DTOLessonMainMission> LessonDailyMission::AllAsMain() {
  return ConvertAll(TableRows(MasterDataAccessor::lessonDailyMission()), MissionAsMain<::DTO::DTOLessonDailyMission>);
}

std::vector<::DTO::DTOLessonMainTalkTitle> LessonDailyTalkTitle::AllAsMain(int index) {
  return ConvertAll(TableRows(MasterDataAccessor::lessonDailyTalkTitle(), index),
                    TitleAsMain<::DTO::DTOLessonDailyTalkTitle>);
}

std::vector<::DTO::DTOLessonMainChapter> LessonDailyChapter::AllAsMain() {
  return ConvertAll(TableRows(MasterDataAccessor::lessonDailyChapter()), ChapterAsMain);
}

::DTO::DTOLessonMainChapter LessonDailyChapter::FindAsMain(int id) {
  ::DTO::DTOLessonDailyChapter row;
  // TryGetValue keeps an absent id out of ChapterAsMain, which would otherwise look up a message
  // for a row that was never filled.
  return MasterDataAccessor::lessonDailyChapter().TryGetValue(id, row) ? ChapterAsMain(row)
                                                                       : ::DTO::DTOLessonMainChapter{};
}

bool LessonDailyChapter::IsShowEveryday(int id) {
  const ::DTO::DTOLessonDailyChapter row = MasterDataAccessor::lessonDailyChapter().Find(id);
  return row.sunday == 1 && row.monday == 1 && row.tuesday == 1 && row.wednesday == 1 && row.thursday == 1 &&
         row.friday == 1 && row.saturday == 1;
}

::DTO::DTOLessonMainChapter LessonMainChapter::GetLastChapterByWorkId(int workId) {
  ::DTO::DTOLessonMainChapter last;
  for (const ::DTO::DTOLessonMainChapter& row : TableRows(MasterDataAccessor::lessonMainChapter())) {
    // Later matches overwrite earlier ones, so the walk must run to the end: matches in the second
    // and fifth rows give the fifth.
    if (row.unlockWorkId == workId) last = row;
  }
  return last;
}

::DTO::DTOLessonMain LessonMain::GetLessonIdByStoryId(int storyId) {
  for (const ::DTO::DTOLessonMain& row : TableRows(MasterDataAccessor::lessonMain())) {
    if (row.storyId == storyId) return row;
  }
  return ::DTO::DTOLessonMain{};
}

bool LessonMain::IsLastChapter(int lessonId) {
  // The named view holds the container, which keeps the row pointers valid through the loop.
  const auto rows = TableRows(MasterDataAccessor::lessonMain());
  for (const ::DTO::DTOLessonMain* row = rows.begin(); row != rows.end(); ++row) {
    if (row->id != lessonId) continue;
    // The end check comes first, since the last lesson has no next row to read. With chapter ids
    // 1, 1, 2 the first lesson gives false (1 > 1) and the second true (2 > 1).
    return row + 1 == rows.end() || (row + 1)->chapterId > row->chapterId;
  }
  return false;
}

::DTO::DTOLessonMain LessonMain::GetLastChapterInfo(int chapterId) {
  // Each chapter under its last row in file order, for the table it was
  // built from: a new table (after a registry clear, or once the package
  // arrives) builds it again.
  static std::weak_ptr<::DTO::DTOLessonMainContainer> source;
  static std::unordered_map<int, ::DTO::DTOLessonMain> lastChapterDictionary;
  std::shared_ptr<::DTO::DTOLessonMainContainer> container = MasterDataAccessor::lessonMain().Container();
  if (!container) return ::DTO::DTOLessonMain{};
  // The weak pointer does not keep a dropped table alive, and the map is reused only while the
  // accessor still hands out the very container it was built from.
  if (source.expired() || source.lock() != container) {
    lastChapterDictionary.clear();
    // Plain assignment lets the later row win, the reverse of FirstMatchIndex, whose try_emplace
    // keeps the first.
    for (const ::DTO::DTOLessonMain& row : container->datas().Values()) lastChapterDictionary[row.chapterId] = row;
    source = container;
  }
  auto it = lastChapterDictionary.find(chapterId);
  return it == lastChapterDictionary.end() ? ::DTO::DTOLessonMain{} : it->second;
}

std::vector<::DTO::DTOLessonMain> TutorialLesson::AllAsMain() {
  return ConvertAll(TableRows(MasterDataAccessor::tutorialLesson()), AsMain<::DTO::DTOTutorialLesson>);
}

::DTO::DTOLessonMain TutorialLesson::FindAsMain(int id) {
  return AsMain(MasterDataAccessor::tutorialLesson().Find(id));
}

std::vector<::DTO::DTOLessonMainMission> TutorialLessonMission::AllAsMain() {
  return ConvertAll(TableRows(MasterDataAccessor::tutorialLessonMission()),
                    MissionAsMain<::DTO::DTOTutorialLessonMission>);
}

std::vector<::DTO::DTOLessonMainTalkTitle> TutorialLessonTalkTitle::AllAsMain(int index) {
  return ConvertAll(TableRows(MasterDataAccessor::tutorialLessonTalkTitle(), index),
                    TitleAsMain<::DTO::DTOTutorialLessonTalkTitle>);
}

}  // namespace Velmo::MasterData::Lookups
