#include "pages/title/user_register/user_register_page_types.h"

#include "pages/title/user_register/user_register_confirmation_popup.h"
#include "pages/title/user_register/user_register_controller.h"
#include "pages/title/user_register/user_register_popup.h"

namespace Velmo::Pages::Title {

void RegisterUserRegisterPageTypes() {
  Pages::Title::UserRegisterController::RegisterLayoutType();
  Pages::Title::UserRegisterPopup::RegisterLayoutType();
  Pages::Title::UserRegisterConfirmationPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Title
