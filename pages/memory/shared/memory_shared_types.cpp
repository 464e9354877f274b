/*
 * Registers the story list item, the layout type the memory pages share.
 */
#include "pages/memory/shared/memory_shared_types.h"

#include "pages/memory/shared/story_list_item.h"

namespace Velmo::Pages::Memory {

void RegisterMemorySharedTypes() { StoryListItem::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Memory
