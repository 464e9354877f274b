/*
 * Answers event questions by forwarding each call to the event manager accessor of the master
 * data. The methods pass their arguments on unchanged and hand back what the accessor returns;
 * GetSchedule is the exception, as it reduces a schedule row to its id. These methods keep no
 * state: Events() fetches the accessor again on every call, so no reference to it outlives a
 * single statement.
 */
#include "player/event/master_data_event_rules.h"

#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

namespace {

::DTO::Accessor::EventManagerMasterAccessor& Events() { return Game::MasterDataAccessor::eventManager(); }

}  // namespace

EventType MasterDataEventRules::GetType(std::int32_t eventId) const { return Events().GetType(eventId); }

bool MasterDataEventRules::CanPlay(std::int32_t eventId) const { return Events().CanPlay(eventId); }

// Asks about the event as a whole; no card or member id takes part in the answer.
bool MasterDataEventRules::CanReselectAnyCharas(std::int32_t eventId) const {
  return Events().CanReselectAnyCharas(eventId);
}

// Both ids are plain 32-bit integers, so swapping them would still compile. The event id comes
// first here and in the accessor.
std::int32_t MasterDataEventRules::GetShopItemUpperLimit(std::int32_t eventId, std::int32_t shopItemId) const {
  return Events().GetShopItemUpperLimit(eventId, shopItemId);
}

// Of the schedule row only `id` reaches the caller. The braces reject a narrowing conversion, so
// giving `id` a wider type would stop the build here instead of silently cutting the value.
EventScheduleTerm MasterDataEventRules::GetSchedule(std::int32_t eventId) const {
  return EventScheduleTerm{Events().GetSchedule(eventId).id};
}

// Three integers of one type follow each other, so the compiler can't catch a mix-up of `cardId`
// and `exceed`; keep the order event, card, exceed.
std::int32_t MasterDataEventRules::GetSpecialCardValue(std::int32_t eventId, std::int32_t cardId,
                                                       std::int32_t exceed) const {
  return Events().GetSpecialCardValue(eventId, cardId, exceed);
}

// The list comes back by value, so the caller owns it and may sort or trim it without touching
// anything held here.
std::vector<::DTO::DTOWork> MasterDataEventRules::WorkAll(std::int32_t eventId, bool isEncore) const {
  return Events().WorkAll(eventId, isEncore);
}

// `isEncore` stays last. An integer converts to bool and a bool to an integer implicitly, so a
// swap with `workId` would not be an error.
std::vector<::DTO::DTOWorkStage> MasterDataEventRules::WorkStageAll(std::int32_t eventId, std::int32_t workId,
                                                                    bool isEncore) const {
  return Events().WorkStageAll(eventId, workId, isEncore);
}

std::vector<::DTO::DTOItem> MasterDataEventRules::ItemAll(std::int32_t eventId) const {
  return Events().ItemAll(eventId);
}

std::vector<::DTO::DTOWorkSkillPassive> MasterDataEventRules::WorkSkillPassiveAll(std::int32_t eventId,
                                                                                  std::int32_t workId,
                                                                                  bool isEncore) const {
  return Events().WorkSkillPassiveAll(eventId, workId, isEncore);
}

// Takes no event id, so a caller can use it to get the ids that the other methods expect.
std::vector<std::int32_t> MasterDataEventRules::GetPlayableEventIdList() const {
  return Events().GetPlayableEventIdList();
}

std::vector<::DTO::DTOLessonMain> MasterDataEventRules::LessonAll(std::int32_t eventId) const {
  return Events().LessonAll(eventId);
}

std::vector<::DTO::DTOLessonMainMission> MasterDataEventRules::LessonMissionAll(std::int32_t eventId) const {
  return Events().LessonMissionAll(eventId);
}

std::vector<::DTO::DTOLessonMainTalkTitle> MasterDataEventRules::LessonTalkTitleAll(std::int32_t eventId,
                                                                                    std::int32_t stageId) const {
  return Events().LessonTalkTitleAll(eventId, stageId);
}

// `name` is only viewed during the call and not stored here, while the result is a string of the
// caller's own.
std::string MasterDataEventRules::GetMessage(std::int32_t eventId, std::string_view name) const {
  return Events().GetMessage(eventId, name);
}

// An empty optional from the accessor passes through as it is, so the caller has to test the
// result before reading it.
std::optional<::DTO::DTOShopItem> MasterDataEventRules::FindShopItem(std::int32_t eventId,
                                                                     std::int32_t shopItemId) const {
  return Events().FindShopItem(eventId, shopItemId);
}

std::string MasterDataEventRules::GetShopItemImageName(std::int32_t eventId, std::int32_t shopItemId) const {
  return Events().GetShopItemImageName(eventId, shopItemId);
}

std::vector<::DTO::DTOChallengeCommon> MasterDataEventRules::ChallengeCommonAll(std::int32_t eventId) const {
  return Events().ChallengeCommonAll(eventId);
}

// Detail rows come as a flat list for the whole event. Nothing here joins them to the rows of
// ChallengeCommonAll; that is left to the caller.
std::vector<::DTO::DTOChallengeCommonDetail> MasterDataEventRules::ChallengeCommonDetailAll(
    std::int32_t eventId) const {
  return Events().ChallengeCommonDetailAll(eventId);
}

std::vector<::DTO::DTOChallengeDaily> MasterDataEventRules::ChallengeDailyAll(std::int32_t eventId) const {
  return Events().ChallengeDailyAll(eventId);
}

std::vector<::DTO::DTOChallengeDailyDetail> MasterDataEventRules::ChallengeDailyDetailAll(std::int32_t eventId) const {
  return Events().ChallengeDailyDetailAll(eventId);
}

std::vector<::DTO::DTOChallengeContent> MasterDataEventRules::ChallengeContentAll(std::int32_t eventId) const {
  return Events().ChallengeContentAll(eventId);
}

}  // namespace Velmo::Logic
