#include "pages/event/shared/event_shared_types.h"

#include "pages/event/shared/event_pvr_top_container.h"
#include "pages/event/shared/event_tvr_top_container.h"

namespace Velmo::Pages::Event {

void RegisterEventSharedLayoutTypes() {
  EventBackgroundImage::RegisterLayoutType();
  EventPvrWorkButton::RegisterLayoutType();
  EventPvrTopContainer::RegisterLayoutType();
  EventTvrTopContainer::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Event
