#include "pages/loginbonus/loginbonus/login_bonus_page_types.h"
#include "pages/loginbonus/loginbonus/login_bonus_controller.h"

namespace Velmo::App {

void RegisterLoginBonusPageTypes() { LoginBonusPage::LoginBonusController::RegisterLayoutType(); }

}  // namespace Velmo::App
