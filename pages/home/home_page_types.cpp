/*
 * Registers the home page's controller as a layout type.
 */
#include "app/boot/page_types.h"
#include "pages/home/mypage_controller.h"

namespace Velmo::App {

void RegisterHomePageTypes() { Home::MypageController::RegisterLayoutType(); }

}  // namespace Velmo::App
