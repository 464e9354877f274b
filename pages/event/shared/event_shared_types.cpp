/*
 * Adds the event page parts to the component registry by calling each type's own registration
 * function, so that layouts can name them. The block of one term's rank has no call here because
 * the term-ranking content registers it along with itself.
 */
#include "pages/event/shared/event_shared_types.h"

#include "pages/event/shared/event_bds_top_container.h"
#include "pages/event/shared/event_mcp_top_container.h"
#include "pages/event/shared/event_prd_top_container.h"
#include "pages/event/shared/event_pvr_top_container.h"
#include "pages/event/shared/event_ssp_top_container.h"
#include "pages/event/shared/event_tvr_top_container.h"

namespace Velmo::Pages::Event {

void RegisterEventSharedLayoutTypes() {
  EventBackgroundImage::RegisterLayoutType();
  EventPvrWorkButton::RegisterLayoutType();
  EventPvrTopContainer::RegisterLayoutType();
  EventDvrTopContainer::RegisterLayoutType();
  EventCcpTopContainer::RegisterLayoutType();
  EventSspTopContainer::RegisterLayoutType();
  EventBdsTopContainer::RegisterLayoutType();
  EventMcpTopContainer::RegisterLayoutType();
  EventPrdTopContainer::RegisterLayoutType();
  EventTvrTopContainer::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Event
