/*
 * Reuses the field registration of the point-event content under its own type name, and replaces
 * the reward lookup with one by event id and a fixed 0.
 */
#include "pages/event/shared/event_bds_top_container.h"

#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Pages::Event {

void EventBdsTopContainer::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventBdsTopContainer>("EventBdsTopContainer");
  RegisterPvrFields(registration);
}

std::vector<::DTO::DTOEventPvrPointReward> EventBdsTopContainer::PointRewards() const {
  return Game::MasterDataAccessor::eventManager().PointRewardAll(_eventData.id, 0);
}

}  // namespace Velmo::Pages::Event
