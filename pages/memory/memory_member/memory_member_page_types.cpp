/*
 * Calls the layout registration of the page root, the story controller and three widget classes in
 * one place, so a new layout type of this page needs its own line here.
 */
#include "pages/memory/memory_member/memory_member_page_types.h"

#include "pages/memory/memory_member/memory_member_controller.h"
#include "pages/memory/memory_member/memory_member_story_controller.h"
#include "pages/memory/memory_member/memory_member_widgets.h"

namespace Velmo::Pages::Memory {

void RegisterMemoryMemberPageTypes() {
  MemoryMemberController::RegisterLayoutType();
  MemoryMemberStoryController::RegisterLayoutType();
  MemoryMemberItem::RegisterLayoutType();
  MemoryMemberLevel::RegisterLayoutType();
  MemoryMemberLevelGauge::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Memory
