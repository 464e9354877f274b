#include "pages/title/user_register/user_register_popups.h"

#include <utility>

#include "pages/title/user_register/user_register_confirmation_popup.h"
#include "pages/title/user_register/user_register_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

void OpenUserRegisterPopup(RegisterAction action) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsLocalReady()) return;
  auto* popup = popups.localFactory().Create<UserRegisterPopup>("UserRegisterPopup", popups.gameObject());
  if (!popup) return;
  // One name for both language layouts, as the scripts and tests find it.
  popup->gameObject()->SetName("UserRegisterPopup");
  Engine::Handle<UserRegisterPopup> self(popup);
  popup->SetCallback([self, action = std::move(action)] {
    const UserRegisterPopup* open = self.get();
    if (!open || !action) return;
    // The button is disabled until a gender is chosen; a press that still
    // arrives (the back key, a driver) sends nothing without one.
    if (open->Gender() != 1 && open->Gender() != 2) return;
    action(open->LastName(), open->FirstName(), open->NickName(), open->Gender());
  });
  popups.Push(popup);
}

void OpenUserRegisterConfirmationPopup(const std::string& userName, const std::string& lastName,
                                       const std::string& firstName, std::int32_t gender,
                                       std::function<void()> action) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsLocalReady()) return;
  UserRegisterConfirmationParam param{userName, lastName, firstName, gender};
  auto* popup = popups.localFactory().Create<UserRegisterConfirmationPopup>("UserRegisterConfirmationPopup",
                                                                            popups.gameObject(), std::move(param));
  if (!popup) return;
  popup->gameObject()->SetName("UserRegisterConfirmationPopup");
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); }, std::move(action));
  popups.Push(popup);
}

}  // namespace Velmo::Pages::Title
