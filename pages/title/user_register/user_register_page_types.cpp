#include "pages/title/user_register/user_register_page_types.h"

#include "pages/title/user_register/user_register_confirmation_popup.h"
#include "pages/title/user_register/user_register_controller.h"
#include "pages/title/user_register/user_register_popup.h"

namespace Velmo::App {

void RegisterUserRegisterPageTypes() {
  Title::UserRegisterController::RegisterLayoutType();
  Title::UserRegisterPopup::RegisterLayoutType();
  Title::UserRegisterConfirmationPopup::RegisterLayoutType();
}

}  // namespace Velmo::App
