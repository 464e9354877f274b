// The openers of the news, notice and legal-notice menu popups on the
// popup stack.
#include "app/popups/notice_popup_openers.h"

#include "app/popups/credit_notation_popup.h"
#include "app/popups/information_popup.h"
#include "app/popups/notation_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

using Engine::Handle;
using UI::Action;
using UI::PopupManager;

void OpenCreditPopup(int displayContentType) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // The readiness check has to match the factory used: IsReady goes with factory(), IsLocalReady
  // with localFactory().
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<CreditNotationPopup>("CreditNotationPopup", popupManager.gameObject());
  popup->SetUpPopup(static_cast<CreditNotationPopup::CreditPopupDisplayContentType>(displayContentType));
  popup->SetCallback(popupManager.PopAction(), nullptr);
  popupManager.Push(popup);
}

// The reference id is fixed at 0 here, so notices that depend on an event or campaign go through
// OpenEventTermsPopup.
void OpenNotationDetailPopup(int notationType, Action onCloseCallback) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  // When the popups are not ready, this returns without running onCloseCallback.
  if (!popupManager.IsLocalReady()) return;
  auto* popup =
      popupManager.localFactory().Create<NotationPopup>("NotationPopup", popupManager.gameObject(), notationType, 0);
  Handle<PopupManager> self(&popupManager);
  // The pop comes first, so a popup that onCloseCallback pushes is not the one removed. The handle
  // covers a manager that is gone by the time the button is pressed.
  popup->SetCallback([self, onCloseCallback = std::move(onCloseCallback)] {
    if (PopupManager* m = self.get()) m->Pop();
    if (onCloseCallback) onCloseCallback();
  });
  popupManager.Push(popup);
}

void OpenEventTermsPopup(int referenceId, Action onClickedPositive, Action onClickNegative, int notationType) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsReady()) return;
  auto* popup = popupManager.factory().Create<NotationPopup>("EventTermsPopup", popupManager.gameObject(), notationType,
                                                             referenceId);
  if (!popup) return;
  Handle<PopupManager> self(&popupManager);
  // A given onClickNegative replaces the pop instead of adding to it, so that action must close
  // the popup itself if it should close.
  Action negative = onClickNegative ? std::move(onClickNegative) : popupManager.PopAction();
  popup->SetCallback(std::move(negative), [self, onClickedPositive = std::move(onClickedPositive)] {
    // Clearing before the callback keeps any popup opened by onClickedPositive on the stack.
    if (PopupManager* m = self.get()) m->Clear();
    if (onClickedPositive) onClickedPositive();
  });
  popupManager.Push(popup);
}

void OpenInformationPopup(const std::string& fromPage, Action onClose, int id) {
  UI::PopupManager& popupManager = UI::PopupManager::instance();
  if (!popupManager.IsLocalReady()) return;
  auto* popup = popupManager.localFactory().Create<InformationPopup>("InformationPopup", popupManager.gameObject(),
                                                                     std::move(onClose), fromPage);
  if (!popup) return;
  // The article id is not among the Create arguments, so it is set before the push, ahead of the
  // popup being opened.
  popup->SetDetailId(id);
  popupManager.Push(popup);
}

}  // namespace Velmo::App
