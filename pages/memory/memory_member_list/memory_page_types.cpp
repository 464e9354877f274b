#include "pages/memory/memory_member_list/memory_page_types.h"
#include "pages/memory/memory_member_list/memory_member_list_controller.h"
#include "pages/memory/memory_member_list/memory_member_top_item.h"

namespace Velmo::Pages::Memory {

void RegisterMemoryPageTypes() {
  MemoryMemberListController::RegisterLayoutType();
  MemoryMemberTopItem::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Memory
