// The openers of the news, notice and legal-notice menu popups on the
// popup stack (declared with the other openers in ui/popup_manager.h).
#include "app/popups/credit_notation_popup.h"
#include "app/popups/information_popup.h"
#include "app/popups/notation_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

using App::CreditNotationPopup;
using App::InformationPopup;
using App::NotationPopup;
using Engine::Handle;

void PopupManager::OpenCreditPopup(int displayContentType) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<CreditNotationPopup>("CreditNotationPopup", gameObject());
  popup->SetUpPopup(static_cast<CreditNotationPopup::CreditPopupDisplayContentType>(displayContentType));
  popup->SetCallback(PopAction(), nullptr);
  Push(popup);
}

void PopupManager::OpenNotationDetailPopup(int notationType, Action onCloseCallback) {
  if (!IsLocalReady()) return;
  auto* popup = _localFactory.Create<NotationPopup>("NotationPopup", gameObject(), notationType, 0);
  Handle<PopupManager> self(this);
  popup->SetCallback([self, onCloseCallback = std::move(onCloseCallback)] {
    if (PopupManager* m = self.get()) m->Pop();
    if (onCloseCallback) onCloseCallback();
  });
  Push(popup);
}

void PopupManager::OpenEventTermsPopup(int referenceId, Action onClickedPositive, Action onClickNegative,
                                       int notationType) {
  if (!IsReady()) return;
  auto* popup = _factory->Create<NotationPopup>("EventTermsPopup", gameObject(), notationType, referenceId);
  if (!popup) return;
  Handle<PopupManager> self(this);
  Action negative = onClickNegative ? std::move(onClickNegative) : PopAction();
  popup->SetCallback(std::move(negative), [self, onClickedPositive = std::move(onClickedPositive)] {
    if (PopupManager* m = self.get()) m->Clear();
    if (onClickedPositive) onClickedPositive();
  });
  Push(popup);
}

void PopupManager::OpenInformationPopup(const std::string& fromPage, Action onClose, int id) {
  if (!IsLocalReady()) return;
  auto* popup = _localFactory.Create<InformationPopup>("InformationPopup", gameObject(), std::move(onClose), fromPage);
  if (!popup) return;
  popup->SetDetailId(id);
  Push(popup);
}

}  // namespace Velmo::UI
