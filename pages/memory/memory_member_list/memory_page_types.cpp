#include "pages/memory/memory_member_list/memory_page_types.h"
#include "pages/memory/memory_member_list/memory_member_list_controller.h"

namespace Velmo::App {

void RegisterMemoryPageTypes() { MemoryPage::MemoryMemberListController::RegisterLayoutType(); }

}  // namespace Velmo::App
