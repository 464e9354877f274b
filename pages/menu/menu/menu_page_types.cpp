#include "pages/menu/menu/menu_page_types.h"
#include "pages/menu/menu/page_menu_controller.h"

namespace Velmo::App {

void RegisterMenuPageTypes() { Menu::PageMenuController::RegisterLayoutType(); }

}  // namespace Velmo::App
