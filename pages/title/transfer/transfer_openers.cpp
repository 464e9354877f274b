/*
 * Builds the account-transfer popups, gives them their cancel and OK callbacks and pushes them
 * onto the popup stack. The old device's popups come from CreateBundle, the new device's from
 * CreateLocal, and a null result from either ends the opener without a push. Plain yes-or-no
 * popups share OpenConfirmation; those with text entries read them through a handle at the moment
 * OK is tapped. The register code popup may first need a server request, so it can open later than
 * its call.
 */
#include "pages/title/transfer/transfer_openers.h"

#include "app/api/appli_api_manager.h"
#include "net/endpoints/account_link/link_requests.h"
#include "pages/title/shared/title_popup_loading.h"
#include "pages/title/transfer/transfer_register_popup.h"
#include "pages/title/transfer/transfer_register_popups.h"
#include "pages/title/transfer/transfer_request_popup.h"
#include "pages/title/transfer/transfer_request_popups.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title::TransferPopups {

namespace {

using TitlePopupLoading::Clear;
using TitlePopupLoading::CreateBundle;
using TitlePopupLoading::CreateLocal;
using TitlePopupLoading::Pop;
using UI::PopupManager;

// Cancel pops, OK runs the action.
template <class T>
void OpenConfirmation(T* popup, Action action) {
  if (!popup) return;
  popup->SetCallback(Pop(), std::move(action));
  PopupManager::instance().Push(popup);
}

void PushCodePopup(const std::string& code, PasswordAction action) {
  auto* popup = CreateBundle<TransferRegisterCodePopup>("TransferRegisterCodePopup", code);
  if (!popup) return;
  // The callback is kept by the popup it reads, so it goes through a handle and does nothing once
  // the popup is gone.
  Engine::Handle<TransferRegisterCodePopup> handle(popup);
  popup->SetCallback(Clear(), [handle, action = std::move(action)] {
    if (action && handle) action(handle->Password(), handle->PasswordConfirm());
  });
  PopupManager::instance().Push(popup);
}

}  // namespace

void OpenTransferRegisterPopup() {
  auto* popup = CreateBundle<TransferRegisterPopup>("TransferRegisterPopup");
  if (!popup) return;
  popup->SetCallback(Pop());
  PopupManager::instance().Push(popup);
}

void OpenTransferRegisterCautionPopup(Action action) {
  // Tested before the two-step chain is built.
  if (!PopupManager::instance().IsReady()) return;
  OpenConfirmation(
      CreateBundle<TransferRegisterCautionPopup>("TransferRegisterCautionPopup"), [action = std::move(action)] {
        // The account popup goes on top and the caution stays below it. The action is copied, not
        // moved, so after a cancel here the caution's OK can open this popup again with the same
        // action.
        OpenConfirmation(CreateBundle<TransferRegisterUserDataPopup>("TransferRegisterUserDataPopup"), action);
      });
}

void OpenTransferRegisterNewCodePopup(Action action) {
  OpenConfirmation(CreateBundle<TransferDisconnectCodePopup>("TransferDisconnectCodePopup"), std::move(action));
}

void OpenTransferRegisterCodePopup(const std::string& code, PasswordAction action) {
  // Tested before the request, so that no code is created on the server while its popup could not
  // be shown.
  if (!PopupManager::instance().IsReady()) return;
  // A known code, say "AB12", is shown at once; "" takes the path through the create request
  // below.
  if (!code.empty()) {
    PushCodePopup(code, std::move(action));
    return;
  }
  auto create = App::AppliAPIManager::CreateRequest<API::LinkCodeCreateRequest>();
  if (!create) return;
  create->Send(
      [action = std::move(action)](const auto& response) {
        // A null answer, an empty code list, a code without a value and an empty code all end here
        // or at the test below with nothing opened.
        if (!response || response->User.Link.Code.empty()) return;
        const std::string created = response->User.Link.Code.front().code.value_or("");
        if (!created.empty()) PushCodePopup(created, action);
      },
      nullptr);
}

void OpenTransferRegisterCodeFinishedPopup(const std::string& code) {
  auto* popup = CreateBundle<TransferRegisterCodeFinishedPopup>("TransferRegisterCodeFinishedPopup", code);
  if (!popup) return;
  popup->SetCallback(Pop());
  PopupManager::instance().Push(popup);
}

void OpenTransferDisconnectSocialPopup(Action action) {
  OpenConfirmation(CreateBundle<TransferDisconnectSocialPopup>("TransferDisconnectSocialPopup"), std::move(action));
}

void OpenTransferRequestPopup() {
  auto* popup = CreateLocal<TransferRequestPopup>("TransferRequestPopup");
  if (!popup) return;
  popup->SetCallback(Pop());
  PopupManager::instance().Push(popup);
}

void OpenTransferRequestCautionPopup(Action action) {
  OpenConfirmation(CreateLocal<TransferRequestCautionPopup>("TransferRequestCautionPopup"), std::move(action));
}

void OpenTransferRequestCodePopup(CodeAction action) {
  auto* popup = CreateLocal<TransferRequestCodePopup>("TransferRequestCodePopup");
  if (!popup) return;
  Engine::Handle<TransferRequestCodePopup> handle(popup);
  // Cancel goes back one popup, whereas the register code popup clears the whole stack. OK passes
  // the code first and the password second.
  popup->SetCallback(Pop(), [handle, action = std::move(action)] {
    if (action && handle) action(handle->Code(), handle->Password());
  });
  PopupManager::instance().Push(popup);
}

void OpenTransferRequestUserDataPopup(const TransferUserDataParam& param, Action action) {
  // Stays null for a size outside the two cases, and then nothing opens. Size::Middle gives
  // "TransferRequestUserDataMiddlePopup".
  const char* name = nullptr;
  switch (param.size) {
    case TransferUserDataParam::Size::Small: name = "TransferRequestUserDataSmallPopup"; break;
    case TransferUserDataParam::Size::Middle: name = "TransferRequestUserDataMiddlePopup"; break;
  }
  if (name == nullptr) return;
  OpenConfirmation(CreateLocal<TransferRequestUserDataPopup>(name, param), std::move(action));
}

}  // namespace Velmo::Pages::Title::TransferPopups
