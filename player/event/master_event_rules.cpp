/*
 * Serves the event rules from the master data's event manager accessor, one forwarded call per
 * method. The bodies match those of MasterDataEventRules, so a change to how one class answers has
 * to be repeated in the other if the two are to keep agreeing. Results are passed back untouched
 * except in GetSchedule, which keeps only the row's id. The accessor is looked up through Events()
 * on each call and not held between calls.
 */
#include "player/event/master_event_rules.h"

#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

namespace {

::DTO::Accessor::EventManagerMasterAccessor& Events() { return Game::MasterDataAccessor::eventManager(); }

}  // namespace

EventType MasterEventRules::GetType(std::int32_t eventId) const { return Events().GetType(eventId); }

bool MasterEventRules::CanPlay(std::int32_t eventId) const { return Events().CanPlay(eventId); }

bool MasterEventRules::CanReselectAnyCharas(std::int32_t eventId) const {
  return Events().CanReselectAnyCharas(eventId);
}

// The shop item is addressed within its event, so both ids are passed on, event first; swapped,
// they would still compile.
std::int32_t MasterEventRules::GetShopItemUpperLimit(std::int32_t eventId, std::int32_t shopItemId) const {
  return Events().GetShopItemUpperLimit(eventId, shopItemId);
}

// Builds the term from the row's id alone: a row with id 7 gives a term made from 7, whatever its
// other columns hold.
EventScheduleTerm MasterEventRules::GetSchedule(std::int32_t eventId) const {
  return EventScheduleTerm{Events().GetSchedule(eventId).id};
}

// `exceed` goes to the accessor as given; no range is checked or clamped here.
std::int32_t MasterEventRules::GetSpecialCardValue(std::int32_t eventId, std::int32_t cardId,
                                                   std::int32_t exceed) const {
  return Events().GetSpecialCardValue(eventId, cardId, exceed);
}

// `isEncore` is handed through without being interpreted, so the choice it makes is settled behind
// the accessor.
std::vector<::DTO::DTOWork> MasterEventRules::WorkAll(std::int32_t eventId, bool isEncore) const {
  return Events().WorkAll(eventId, isEncore);
}

std::vector<::DTO::DTOWorkStage> MasterEventRules::WorkStageAll(std::int32_t eventId, std::int32_t workId,
                                                                bool isEncore) const {
  return Events().WorkStageAll(eventId, workId, isEncore);
}

std::vector<::DTO::DTOItem> MasterEventRules::ItemAll(std::int32_t eventId) const { return Events().ItemAll(eventId); }

// Event, work and encore switch have the same order as in WorkStageAll, so one set of arguments
// serves both calls.
std::vector<::DTO::DTOWorkSkillPassive> MasterEventRules::WorkSkillPassiveAll(std::int32_t eventId, std::int32_t workId,
                                                                              bool isEncore) const {
  return Events().WorkSkillPassiveAll(eventId, workId, isEncore);
}

std::vector<std::int32_t> MasterEventRules::GetPlayableEventIdList() const { return Events().GetPlayableEventIdList(); }

std::vector<::DTO::DTOLessonMain> MasterEventRules::LessonAll(std::int32_t eventId) const {
  return Events().LessonAll(eventId);
}

std::vector<::DTO::DTOLessonMainMission> MasterEventRules::LessonMissionAll(std::int32_t eventId) const {
  return Events().LessonMissionAll(eventId);
}

// Filtered by stage as well as event, while LessonAll and LessonMissionAll take the event alone.
std::vector<::DTO::DTOLessonMainTalkTitle> MasterEventRules::LessonTalkTitleAll(std::int32_t eventId,
                                                                                std::int32_t stageId) const {
  return Events().LessonTalkTitleAll(eventId, stageId);
}

// The view has to stay valid only until the call returns, as far as this method is concerned; the
// text returned is an independent string.
std::string MasterEventRules::GetMessage(std::int32_t eventId, std::string_view name) const {
  return Events().GetMessage(eventId, name);
}

// Passes an empty optional on unchanged, so callers must check it before use.
std::optional<::DTO::DTOShopItem> MasterEventRules::FindShopItem(std::int32_t eventId, std::int32_t shopItemId) const {
  return Events().FindShopItem(eventId, shopItemId);
}

std::string MasterEventRules::GetShopItemImageName(std::int32_t eventId, std::int32_t shopItemId) const {
  return Events().GetShopItemImageName(eventId, shopItemId);
}

std::vector<::DTO::DTOChallengeCommon> MasterEventRules::ChallengeCommonAll(std::int32_t eventId) const {
  return Events().ChallengeCommonAll(eventId);
}

std::vector<::DTO::DTOChallengeCommonDetail> MasterEventRules::ChallengeCommonDetailAll(std::int32_t eventId) const {
  return Events().ChallengeCommonDetailAll(eventId);
}

std::vector<::DTO::DTOChallengeDaily> MasterEventRules::ChallengeDailyAll(std::int32_t eventId) const {
  return Events().ChallengeDailyAll(eventId);
}

// Like the common details, these are returned for the whole event at once, and matching them to
// their missions is up to the caller.
std::vector<::DTO::DTOChallengeDailyDetail> MasterEventRules::ChallengeDailyDetailAll(std::int32_t eventId) const {
  return Events().ChallengeDailyDetailAll(eventId);
}

std::vector<::DTO::DTOChallengeContent> MasterEventRules::ChallengeContentAll(std::int32_t eventId) const {
  return Events().ChallengeContentAll(eventId);
}

}  // namespace Velmo::Logic
