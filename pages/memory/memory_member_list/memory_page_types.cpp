/*
 * Registers the member list page's layout type through one function, so callers need not include
 * the controller.
 */
#include "pages/memory/memory_member_list/memory_page_types.h"
#include "pages/memory/memory_member_list/memory_member_list_controller.h"

namespace Velmo::Pages::Memory {

void RegisterMemoryPageTypes() { Pages::Memory::MemoryMemberListController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Memory
