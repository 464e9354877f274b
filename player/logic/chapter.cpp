/*
 * Collects a chapter's stages by walking the rows that its lesson type selects, and keeps them in
 * `stages_`, so later calls hand back the same vector. The event id and type are stamped on each
 * stage, which lets the stage find its own rows later. Once stages are held, changing the
 * chapter's public fields no longer changes the list.
 */
#include "player/logic/chapter.h"

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"

namespace Velmo::Logic {

std::vector<Stage>& Chapter::Stages() {
  // An empty list doubles as "not built yet", so a chapter without stages walks its rows again on
  // the next call.
  if (!stages_.empty()) return stages_;
  using EnumList::LessonType;
  const auto add = [this](const ::DTO::LessonStageColumns& row) { stages_.emplace_back(row.id, eventId, type); };
  switch (type) {
    case LessonType::MAIN:
      for (const ::DTO::DTOLessonMain& row : MasterData::TableRows(Game::MasterDataAccessor::lessonMain())) {
        if (row.chapterId == masterId) add(row);
      }
      break;
    case LessonType::DAILY:
      for (const ::DTO::DTOLessonDaily& row : MasterData::TableRows(Game::MasterDataAccessor::lessonDaily())) {
        if (row.chapterId == masterId) add(row);
      }
      break;
    case LessonType::TUTORIAL:
      for (const ::DTO::DTOTutorialLesson& row : MasterData::TableRows(Game::MasterDataAccessor::tutorialLesson()))
        add(row);
      break;
    case LessonType::EVENT:
      for (const ::DTO::DTOLessonMain& row : EventMasterRules::Get().LessonAll(eventId)) add(row);
      break;
    case LessonType::NONE: break;
  }
  return stages_;
}

}  // namespace Velmo::Logic
