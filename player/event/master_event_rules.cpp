#include "player/event/master_event_rules.h"

#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Logic {

namespace {

::DTO::Accessor::EventManagerMasterAccessor& Events() { return Game::MasterDataAccessor::eventManager(); }

}  // namespace

// Both enumerations carry the kinds under the same values.
EventType MasterEventRules::GetType(std::int32_t eventId) const {
  return EventTypeOf(static_cast<std::int32_t>(Events().GetType(eventId)));
}

bool MasterEventRules::CanPlay(std::int32_t eventId) const { return Events().CanPlay(eventId); }

bool MasterEventRules::CanReselectAnyCharas(std::int32_t eventId) const {
  return Events().CanReselectAnyCharas(eventId);
}

std::int32_t MasterEventRules::GetShopItemUpperLimit(std::int32_t eventId, std::int32_t shopItemId) const {
  return Events().GetShopItemUpperLimit(eventId, shopItemId);
}

EventScheduleTerm MasterEventRules::GetSchedule(std::int32_t eventId) const {
  return EventScheduleTerm{Events().GetSchedule(eventId).id};
}

std::int32_t MasterEventRules::GetSpecialCardValue(std::int32_t eventId, std::int32_t cardId,
                                                   std::int32_t exceed) const {
  return Events().GetSpecialCardValue(eventId, cardId, exceed);
}

std::vector<::DTO::DTOWork> MasterEventRules::WorkAll(std::int32_t eventId, bool isEncore) const {
  return Events().WorkAll(eventId, isEncore);
}

std::vector<::DTO::DTOWorkStage> MasterEventRules::WorkStageAll(std::int32_t eventId, std::int32_t workId,
                                                                bool isEncore) const {
  return Events().WorkStageAll(eventId, workId, isEncore);
}

std::vector<::DTO::DTOItem> MasterEventRules::ItemAll(std::int32_t eventId) const { return Events().ItemAll(eventId); }

}  // namespace Velmo::Logic
