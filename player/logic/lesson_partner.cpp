/*
 * Reads a stage's partner character from the row source that its lesson kind selects. Main, daily
 * and tutorial rows are found directly by lesson id, while event lessons are searched in the list
 * of one event, so the event id matters for that kind alone.
 */
#include "player/logic/lesson_partner.h"

#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

std::optional<std::int32_t> GetPartnerCharaId(LessonKind kind, std::int32_t lessonId, std::int32_t eventId,
                                              std::int32_t index) {
  using Game::MasterDataAccessor;
  switch (kind) {
    case LessonKind::MAIN: return MasterDataAccessor::lessonMain().Find(lessonId).GetCharaId(index);
    case LessonKind::DAILY: return MasterDataAccessor::lessonDaily().Find(lessonId).GetCharaId(index);
    case LessonKind::TUTORIAL: return MasterDataAccessor::tutorialLesson().Find(lessonId).GetCharaId(index);
    case LessonKind::EVENT:
      for (const ::DTO::DTOLessonMain& row : MasterDataAccessor::eventManager().LessonAll(eventId))
        if (row.id == lessonId) return row.GetCharaId(index);
      // An event lesson that is not found answers 0, which keeps the empty optional for a kind
      // without any rows.
      return 0;
    case LessonKind::NONE: break;
  }
  return std::nullopt;
}

}  // namespace Velmo::Logic
