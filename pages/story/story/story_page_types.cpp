/*
 * Registers the story page and its list cell; the page's own registration adds the story screen.
 */
#include "pages/story/story/story_page_types.h"
#include "pages/story/story/story_list_item.h"
#include "pages/story/story/story_top_controller.h"

namespace Velmo::Pages::Story {

void RegisterStoryPageTypes() {
  Pages::Story::StoryTopController::RegisterLayoutType();
  Pages::Story::StoryListItem::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Story
