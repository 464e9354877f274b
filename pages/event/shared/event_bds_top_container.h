// The birthday content of the event top page: the point-event content on a
// layout of its own, with the event's single list of point rewards.
#pragma once

#include "pages/event/shared/event_pvr_top_container.h"

namespace Velmo::Pages::Event {

class EventBdsTopContainer : public Engine::ComponentBase<EventBdsTopContainer, EventPvrTopContainer> {
 public:
  static void RegisterLayoutType();
  std::vector<::DTO::DTOEventPvrPointReward> PointRewards() const override;
};

}  // namespace Velmo::Pages::Event
