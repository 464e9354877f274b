#include "pages/story/story/story_page_types.h"
#include "pages/story/story/story_list_item.h"
#include "pages/story/story/story_top_controller.h"

namespace Velmo::App {

void RegisterStoryPageTypes() {
  StoryPage::StoryTopController::RegisterLayoutType();
  StoryPage::StoryListItem::RegisterLayoutType();
}

}  // namespace Velmo::App
