/*
 * Runs the take-over as a chain of static steps, each opening a popup or sending a request and
 * giving its callback a copy of the RequestInfo for the next step. The code and social routes meet
 * at the caution, part to fetch the accounts, meet again at the comparison and part once more for
 * the transfer itself. A step therefore needs the fields set by the ones before it, above all the
 * target, which decides both branches.
 */
#include "pages/title/transfer/transfer_request_popup.h"

#include "app/api/appli_api_manager.h"
#include "app/settings/appli_save_data.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/account_link/link_requests.h"
#include "pages/title/transfer/social_link_manager.h"
#include "pages/title/transfer/transfer_openers.h"
#include "pages/title/transfer/transfer_social_names.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

using ::DTO::Accessor::MessageMasterAccessor;
using UI::PopupManager;

namespace {

// Tests for the manager first, so that a clear with no popup manager present does nothing.
void ClearPopups() {
  if (PopupManager::exists()) PopupManager::instance().Clear();
}

void OpenMessage(int title, const std::string& text) {
  PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(title), text);
}

}  // namespace

void TransferRequestPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRequestPopup>("TransferRequestPopup")
      .Field("_apple", &TransferRequestPopup::_apple)
      .Field("_codeButton", &TransferRequestPopup::_codeButton)
      .Field("_facebookButton", &TransferRequestPopup::_facebookButton)
      .Field("_lineButton", &TransferRequestPopup::_lineButton)
      .Field("_kakaoTalkButton", &TransferRequestPopup::_kakaoTalkButton);
}

void TransferRequestPopup::ConnectButtons() {
  // The listeners belong to the buttons, so each keeps its own copy of this handle instead of a
  // bare pointer to the popup. It is resolved at the click, and a click after the popup is gone
  // does nothing.
  Engine::Handle<TransferRequestPopup> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (TransferRequestPopup::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (TransferRequestPopup* popup = self.get()) (popup->*action)();
    });
  };
  connect(_codeButton.get(), &TransferRequestPopup::OnClickedCode);
  connect(_facebookButton.get(), &TransferRequestPopup::OnClickedFacebook);
  connect(_lineButton.get(), &TransferRequestPopup::OnClickedLine);
  connect(_kakaoTalkButton.get(), &TransferRequestPopup::OnClickedKakaoTalk);
}

void TransferRequestPopup::Initialize() {
  // The Apple entry is switched off here, and ConnectButtons wires only the code, Facebook, LINE
  // and KakaoTalk buttons.
  if (Engine::GameObject* apple = _apple.get()) apple->SetActive(false);
  ConnectButtons();
}

// The code route has no id yet. It relies on a default RequestInfo having the CODE target, since
// OpenCautionPopup picks the next step by it.
void TransferRequestPopup::OnClickedCode() { OpenCautionPopup(RequestInfo{}); }

// The target must be a login provider: SocialNameMessage gives 0 for CODE, which names no
// provider. The callbacks capture the target alone, so the sign-in can finish without the menu
// that started it.
void TransferRequestPopup::ConfirmSocialAccount(TransferTarget target) {
  const std::string name = MessageMasterAccessor::GetMessage(SocialNameMessage(target));
  PopupManager::instance().OpenMessagePopup(
      MessageMasterAccessor::GetMessage(MessageDefine::dialog_title_caution),
      MessageMasterAccessor::GetFormatMessage(MessageDefine::dialogue_data_linkage_confirm_outside_account, {name}),
      [target] {
        // Shown before the sign-in starts. On success OpenCautionPopup hides it, on failure the
        // error callback does, so a new way out of the sign-in has to hide it as well.
        UI::IndicatorManager::instance().ShowConnecting();
        SocialLinkManager::Start(
            target,
            [target](const Engine::SocialLoginResult& result) {
              // Holds just what the sign-in yields; the before and after accounts are added later
              // by FillAccounts.
              RequestInfo info;
              info.id = result.socialId;
              info.target = target;
              info.idToken = result.idToken;
              OpenCautionPopup(info);
            },
            [](const std::string&) {
              UI::IndicatorManager::instance().HideConnecting();
              OpenErrorPopup();
            });
      });
}

void TransferRequestPopup::OpenCautionPopup(const RequestInfo& info) {
  UI::IndicatorManager::instance().HideConnecting();
  TransferPopups::OpenTransferRequestCautionPopup([info] {
    // A social run already has its id and token and can fetch the accounts at once, while a code
    // run must first ask for the code and password.
    if (info.target == TransferTarget::CODE) {
      OpenRequestCodePopup(info);
    } else {
      RequestGetUserDataWithSocialAccount(info);
    }
  });
}

void TransferRequestPopup::OpenRequestCodePopup(const RequestInfo& info) {
  TransferPopups::OpenTransferRequestCodePopup([info](const std::string& code, const std::string& password) {
    // The captured info is const inside the lambda, so the entries go into a copy. The id field
    // serves both routes: it holds the typed code here and the social id after a sign-in.
    RequestInfo entered = info;
    entered.id = code;
    entered.password = password;
    RequestGetUserDataWithCode(entered);
  });
}

// Asks for the account behind a code or a social sign-in and shows it beside
// this install's.
template <class Request, class Post>
void GetUserData(const Post& post, const RequestInfo& info) {
  auto get = App::AppliAPIManager::CreateWithGUIDRequest<Request>();
  if (!get) return;
  get->SetData(post);
  get->Send(
      [info](const auto& response) {
        // The copy keeps the credentials next to the fetched accounts, because the transfer after
        // the comparison has to send them again.
        RequestInfo filled = info;
        if (response) TransferRequestPopup::FillAccounts(*response, filled);
        TransferRequestPopup::OpenTransferUserDataPopup(filled);
      },
      nullptr);
}

void TransferRequestPopup::RequestGetUserDataWithCode(const RequestInfo& info) {
  GetUserData<API::LinkCodeGetRequest>(API::Link::CodePost{info.id, info.password}, info);
}

void TransferRequestPopup::RequestGetUserDataWithSocialAccount(const RequestInfo& info) {
  GetUserData<API::LinkSocialGetRequest>(API::Link::SocialPost(info.target, info.id, info.idToken), info);
}

void TransferRequestPopup::OpenTransferUserDataPopup(const RequestInfo& info) {
  TransferUserDataParam param;
  // The layout follows the id stored on this device, not the answer: with an empty id only the
  // account to be taken over is shown (Small), with any other id both are (Middle).
  param.size = Game::VelmoSaveData::playerID().empty() ? TransferUserDataParam::Size::Small
                                                       : TransferUserDataParam::Size::Middle;
  param.beforeUserId = info.beforeUserId;
  param.beforeUserName = info.beforeUserNickName;
  param.beforePaid = info.beforeCharged;
  param.beforeFree = info.beforeFree;
  param.afterUserId = info.afterUserId;
  param.afterUserName = info.afterUserNickName;
  param.afterPaid = info.afterCharged;
  param.afterFree = info.afterFree;
  TransferPopups::OpenTransferRequestUserDataPopup(param, [info] { RequestTransfer(info); });
}

void TransferRequestPopup::RequestTransfer(const RequestInfo& info) {
  // Every target is listed and there is no default, so compilers that check enum switches can
  // point here when a target is added.
  switch (info.target) {
    case TransferTarget::CODE: RequestTransferWithCode(info); break;
    case TransferTarget::FACEBOOK:
    case TransferTarget::LINE:
    case TransferTarget::KAKAO_TALK:
    case TransferTarget::APPLE: RequestTransferWithSocialAccount(info); break;
  }
}

void TransferRequestPopup::RequestTransferWithCode(const RequestInfo& info) {
  // The clear has to come before the request: the answer opens the completed message, and a clear
  // after that would remove it too.
  ClearPopups();
  auto transfer = App::AppliAPIManager::CreateWithGUIDRequest<API::LinkCodeTransferRequest>();
  if (!transfer) return;
  transfer->SetData(API::Link::CodePost{info.id, info.password});
  transfer->Send([](const auto&) { OpenTransferCompletedPopup(); }, nullptr);
}

void TransferRequestPopup::RequestTransferWithSocialAccount(const RequestInfo& info) {
  ClearPopups();
  auto transfer = App::AppliAPIManager::CreateWithGUIDRequest<API::LinkSocialTransferRequest>();
  if (!transfer) return;
  // Sends the id and token of the first sign-in again, so the player does not sign in a second
  // time.
  transfer->SetData(API::Link::SocialPost(info.target, info.id, info.idToken));
  transfer->Send([](const auto&) { OpenTransferCompletedPopup(); }, nullptr);
}

// Reached only from the success callbacks of the two transfer requests, so the app settings stay
// as they are when a run is abandoned earlier.
void TransferRequestPopup::OpenTransferCompletedPopup() {
  OpenMessage(MessageDefine::dialog_data_linkage,
              MessageMasterAccessor::GetMessage(MessageDefine::account_link_data_linkage_complete_message));
  // The taken-over account starts from the default settings of the app.
  App::AppliSaveData::Clear();
  // Must follow the clear; saved before it, the old settings would be the ones stored.
  App::AppliSaveData::Save();
}

void TransferRequestPopup::OpenErrorPopup() {
  OpenMessage(MessageDefine::dialog_data_linkage,
              MessageMasterAccessor::GetMessage(MessageDefine::error_failed_data_sync_retry));
}

}  // namespace Velmo::Pages::Title
