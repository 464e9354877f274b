/*
 * Registers the menu page's controller as a layout type.
 */
#include "pages/menu/menu/menu_page_types.h"
#include "pages/menu/menu/page_menu_controller.h"

namespace Velmo::Pages::Menu {

void RegisterMenuPageTypes() { Pages::Menu::PageMenuController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Menu
