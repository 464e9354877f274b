/*
 * Forwards the page folder's registration to LoginBonusController, whose RegisterLayoutType does
 * the actual work.
 */
#include "pages/loginbonus/loginbonus/login_bonus_page_types.h"
#include "pages/loginbonus/loginbonus/login_bonus_controller.h"

namespace Velmo::Pages::LoginBonus {

void RegisterLoginBonusPageTypes() { Pages::LoginBonus::LoginBonusController::RegisterLayoutType(); }

}  // namespace Velmo::Pages::LoginBonus
