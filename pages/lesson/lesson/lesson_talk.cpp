/*
 * Picks the talk table by lesson kind and partner slot, then has GroupTalkRows reduce the stage's
 * rows to those of one character and synchro level. The synchro title takes a separate path,
 * through a text key built from the ids.
 */
#include "pages/lesson/lesson/lesson_talk.h"

#include "app/widgets/lesson_synchro_talk.h"

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Pages::Lesson {

using ::EnumList::LessonType;
using Game::MasterDataAccessor;

// The ids are all plain integers and their order differs between calls: synchro comes second here
// but last in GroupTalkRows, so a swap would still compile. An empty result can mean either a slot
// without a table or no matching row.
LessonTalkGroups FindKindTalk(LessonType kind, std::int32_t synchro, std::int32_t stageId, std::int32_t partnerId,
                              std::int32_t charaId, std::int32_t eventId) {
  switch (kind) {
    case LessonType::MAIN:
      if (partnerId == 1)
        return GroupTalkRows(MasterDataAccessor::lessonMainTalkPartner1().All(stageId), charaId, synchro);
      if (partnerId == 2)
        return GroupTalkRows(MasterDataAccessor::lessonMainTalkPartner2().All(stageId), charaId, synchro);
      if (partnerId == 3)
        return GroupTalkRows(MasterDataAccessor::lessonMainTalkPartner3().All(stageId), charaId, synchro);
      return {};
    case LessonType::DAILY:
      if (partnerId == 1)
        return GroupTalkRows(MasterDataAccessor::lessonDailyTalkPartner1().All(stageId), charaId, synchro);
      return {};
    case LessonType::TUTORIAL:
      if (partnerId == 2) {
        return GroupTalkRows(MasterDataAccessor::tutorialLessonTalkPartner2().All(stageId), charaId, synchro);
      }
      if (partnerId == 3) {
        return GroupTalkRows(MasterDataAccessor::tutorialLessonTalkPartner3().All(stageId), charaId, synchro);
      }
      return {};
    case LessonType::EVENT:
      // Only this kind uses eventId, which goes before the stage in the accessor call.
      if (partnerId == 1)
        return GroupTalkRows(MasterDataAccessor::eventManager().LessonTalkPartnerAll(eventId, stageId), charaId,
                             synchro);
      return {};
    default: return {};
  }
}

std::string KindSynchroTitle(LessonType kind, std::int32_t stageId, std::int32_t partnerId, std::int32_t charaId,
                             std::int32_t eventId) {
  // Stage 12, partner 1 and character 305 give the key "talk_12_1_305".
  return App::LessonTalkMessage(
      kind, eventId,
      "talk_" + std::to_string(stageId) + "_" + std::to_string(partnerId) + "_" + std::to_string(charaId));
}

}  // namespace Velmo::Pages::Lesson
