/*
 * Registers the shared event part types and the event top page's own component for layouts.
 */
#include "pages/event/top/event_top_page_types.h"

#include "pages/event/shared/event_shared_types.h"
#include "pages/event/top/event_top_scene.h"

namespace Velmo::Pages::Event {

void RegisterEventTopPageTypes() {
  RegisterEventSharedLayoutTypes();
  EventTopScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Event
