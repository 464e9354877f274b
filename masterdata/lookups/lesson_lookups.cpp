#include "masterdata/lookups/lesson_lookups.h"

#include "masterdata/lookups/table_rows.h"
#include "masterdata/message_master_accessor.h"

namespace DTO::Accessor {

namespace {

using Velmo::MasterData::Rows;

// Daily and tutorial stages share the main stage's columns, so a stage
// converts by copying the shared shape.
template <class Stage>
DTOLessonMain AsMain(const Stage& row) {
  DTOLessonMain main;
  static_cast<LessonStageColumns&>(main) = row;
  return main;
}

template <class Mission>
DTOLessonMainMission MissionAsMain(const Mission& row) {
  DTOLessonMainMission main;
  main.id = row.id;
  main.name = row.name;
  main.text = row.text;
  return main;
}

template <class Title>
DTOLessonMainTalkTitle TitleAsMain(const Title& row) {
  DTOLessonMainTalkTitle main;
  main.id = row.id;
  main.talkId = row.talkId;
  main.partnerIndex = row.partnerIndex;
  main.charaId = row.charaId;
  main.title = row.title;
  return main;
}

template <class Row, class Convert>
auto ConvertAll(const std::vector<Row>& rows, Convert convert) {
  std::vector<decltype(convert(rows.front()))> out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back(convert(row));
  return out;
}

DTOLessonMainChapter ChapterAsMain(const DTOLessonDailyChapter& row) {
  DTOLessonMainChapter main;
  main.id = row.id;
  main.title = MessageMasterAccessor::GetMessage(std::string_view(row.title), "");
  main.startAt = row.startAt;
  return main;
}

}  // namespace

std::vector<DTOLessonMain> LessonDailyMasterAccessor::AllAsMain() {
  return ConvertAll(Rows(*this), AsMain<DTOLessonDaily>);
}

// Ids are unique within a table, so the keyed row is the first converted row
// with that id; an absent id converts the default record.
DTOLessonMain LessonDailyMasterAccessor::FindAsMain(int id) { return AsMain(Find(id)); }

std::vector<DTOLessonMainMission> LessonDailyMissionMasterAccessor::AllAsMain() {
  return ConvertAll(Rows(*this), MissionAsMain<DTOLessonDailyMission>);
}

std::vector<DTOLessonMainTalkTitle> LessonDailyTalkTitleMasterAccessor::AllAsMain(int index) {
  return ConvertAll(Rows(*this, index), TitleAsMain<DTOLessonDailyTalkTitle>);
}

std::vector<DTOLessonMainChapter> LessonDailyChapterMasterAccessor::AllAsMain() {
  return ConvertAll(Rows(*this), ChapterAsMain);
}

DTOLessonMainChapter LessonDailyChapterMasterAccessor::FindAsMain(int id) {
  DTOLessonDailyChapter row;
  return TryGetValue(id, row) ? ChapterAsMain(row) : DTOLessonMainChapter{};
}

bool LessonDailyChapterMasterAccessor::IsShowEveryday(int id) {
  const DTOLessonDailyChapter row = Find(id);
  return row.sunday == 1 && row.monday == 1 && row.tuesday == 1 && row.wednesday == 1 && row.thursday == 1 &&
         row.friday == 1 && row.saturday == 1;
}

DTOLessonMainChapter LessonMainChapterMasterAccessor::GetLastChapterByWorkId(int workId) {
  DTOLessonMainChapter last;
  for (const DTOLessonMainChapter& row : Rows(*this)) {
    if (row.unlockWorkId == workId) last = row;
  }
  return last;
}

DTOLessonMain LessonMainMasterAccessor::GetLessonIdByStoryId(int storyId) {
  for (const DTOLessonMain& row : Rows(*this)) {
    if (row.storyId == storyId) return row;
  }
  return DTOLessonMain{};
}

bool LessonMainMasterAccessor::IsLastChapter(int lessonId) {
  const std::vector<DTOLessonMain>& rows = Rows(*this);
  for (size_t p = 0; p < rows.size(); ++p) {
    if (rows[p].id != lessonId) continue;
    return p + 1 == rows.size() || rows[p + 1].chapterId > rows[p].chapterId;
  }
  return false;
}

DTOLessonMain LessonMainMasterAccessor::GetLastChapterInfo(int chapterId) {
  // Built from the table once it has been read: a map built while the
  // package was not ready would stay empty for the accessor's whole life.
  if (!_lastChapterDictionaryBuilt && Container()) {
    for (const DTOLessonMain& row : Rows(*this)) _lastChapterDictionary[row.chapterId] = row;
    _lastChapterDictionaryBuilt = true;
  }
  auto it = _lastChapterDictionary.find(chapterId);
  return it == _lastChapterDictionary.end() ? DTOLessonMain{} : it->second;
}

std::vector<DTOLessonMain> TutorialLessonMasterAccessor::AllAsMain() {
  return ConvertAll(Rows(*this), AsMain<DTOTutorialLesson>);
}

DTOLessonMain TutorialLessonMasterAccessor::FindAsMain(int id) { return AsMain(Find(id)); }

std::vector<DTOLessonMainMission> TutorialLessonMissionMasterAccessor::AllAsMain() {
  return ConvertAll(Rows(*this), MissionAsMain<DTOTutorialLessonMission>);
}

std::vector<DTOLessonMainTalkTitle> TutorialLessonTalkTitleMasterAccessor::AllAsMain(int index) {
  return ConvertAll(Rows(*this, index), TitleAsMain<DTOTutorialLessonTalkTitle>);
}

}  // namespace DTO::Accessor
