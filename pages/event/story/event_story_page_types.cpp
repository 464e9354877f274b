/*
 * Registers the four component types of the event story list with the layout system, each through
 * its own static registration function.
 */
#include "pages/event/story/event_story_page_types.h"

#include "pages/event/story/event_pvr_story_list_item.h"
#include "pages/event/story/event_pvr_story_scene.h"

namespace Velmo::Pages::EventStory {

void RegisterEventStoryPageTypes() {
  EventPvrStoryLabelImage::RegisterLayoutType();
  EventPvrStoryListItem::RegisterLayoutType();
  EventPvrStoryContainer::RegisterLayoutType();
  EventPvrStoryScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::EventStory
