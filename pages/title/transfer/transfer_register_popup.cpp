/*
 * Drives the old device's side of the account transfer, from the buttons of the register popup to
 * the server's answer. A code and a social account share the caution step and part again in
 * RegisterTransfer, with the choice carried in a RegisterInfo. The steps after the first tap are
 * static and pass their data by value through callbacks, so they do not depend on this popup still
 * being open. Whether something is linked already is read from UserData at each decision, and it
 * selects between linking, renewing and disconnecting.
 */
#include "pages/title/transfer/transfer_register_popup.h"

#include "app/api/appli_api_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/account_link/link_requests.h"
#include "pages/title/transfer/social_link_manager.h"
#include "pages/title/transfer/transfer_openers.h"
#include "pages/title/transfer/transfer_password.h"
#include "pages/title/transfer/transfer_social_names.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Title {

using ::DTO::Accessor::MessageMasterAccessor;
using Player::UserData;
using UI::PopupManager;

namespace {

void ClearPopups() {
  // Tests for the manager first, so that clearing does nothing when there is none.
  if (PopupManager::exists()) PopupManager::instance().Clear();
}

void OpenMessage(int title, int text) {
  PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(title),
                                            MessageMasterAccessor::GetMessage(text));
}

void SetLabel(const Engine::Handle<UI::TextBase>& label, int message) {
  // A label the layout leaves unset is skipped.
  if (UI::TextBase* text = label.get()) text->SetMessageId(message);
}

}  // namespace

void TransferRegisterPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRegisterPopup>("TransferRegisterPopup")
      .Field("_codeText", &TransferRegisterPopup::_codeText)
      .Field("_facebookText", &TransferRegisterPopup::_facebookText)
      .Field("_lineText", &TransferRegisterPopup::_lineText)
      .Field("_kakaoTalkText", &TransferRegisterPopup::_kakaoTalkText)
      .Field("_appleIcon", &TransferRegisterPopup::_appleIcon)
      .Field("_codeButton", &TransferRegisterPopup::_codeButton)
      .Field("_facebookButton", &TransferRegisterPopup::_facebookButton)
      .Field("_lineButton", &TransferRegisterPopup::_lineButton)
      .Field("_kakaoTalkButton", &TransferRegisterPopup::_kakaoTalkButton);
}

void TransferRegisterPopup::ConnectButtons() {
  // The listeners belong to the buttons, so each holds a handle to the popup and a tap after the
  // popup is gone does nothing. A button the layout lacks is skipped.
  Engine::Handle<TransferRegisterPopup> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (TransferRegisterPopup::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (TransferRegisterPopup* popup = self.get()) (popup->*action)();
    });
  };
  connect(_codeButton.get(), &TransferRegisterPopup::OnClickedRequestCode);
  connect(_facebookButton.get(), &TransferRegisterPopup::OnClickedRequestFacebook);
  connect(_lineButton.get(), &TransferRegisterPopup::OnClickedRequestLine);
  connect(_kakaoTalkButton.get(), &TransferRegisterPopup::OnClickedRequestKakaoTalk);
}

// Meant to run once for each popup, as ConnectButtons adds a listener to every button it finds
// each time. The labels show the link state at this moment and are not refreshed by a later link
// or disconnect.
void TransferRegisterPopup::Initialize() {
  SetLabel(_codeText, UserData::IsAlreadyRegisterTransferCode() ? MessageDefine::account_link_new_code
                                                                : MessageDefine::account_link_code);
  const auto linked = [](TransferTarget target) { return UserData::IsAlreadyRegisteredTransferSocial(target); };
  SetLabel(_facebookText, linked(TransferTarget::FACEBOOK) ? MessageDefine::account_link_facebook_disable
                                                           : MessageDefine::account_link_facebook_set);
  SetLabel(_lineText, linked(TransferTarget::LINE) ? MessageDefine::account_link_line_disable
                                                   : MessageDefine::account_link_line_set);
  SetLabel(_kakaoTalkText, linked(TransferTarget::KAKAO_TALK) ? MessageDefine::account_link_kakaotalk_disable
                                                              : MessageDefine::account_link_kakaotalk_set);
  // No Apple button is connected in this popup, so its icon is hidden.
  if (Engine::GameObject* apple = _appleIcon.get()) apple->SetActive(false);
  ConnectButtons();
}

void TransferRegisterPopup::OnClickedRequestCode() {
  // With a code already registered the caution is skipped: the user confirms the new code and goes
  // straight to the password entry.
  if (UserData::IsAlreadyRegisterTransferCode()) {
    OpenRequestNewCodePopup();
    return;
  }
  // An empty record is enough, because its target defaults to CODE and RegisterTransfer then leads
  // to the code popup.
  OpenCautionPopup(RegisterInfo{});
}

void TransferRegisterPopup::OpenRequestNewCodePopup() {
  TransferPopups::OpenTransferRegisterNewCodePopup([] { OpenCodeRequestPopup(RegisterInfo{}); });
}

void TransferRegisterPopup::OpenCautionPopup(const RegisterInfo& info) {
  // Ends the indicator that ConfirmSocialLink shows during a sign-in, which comes here on success.
  UI::IndicatorManager::instance().HideConnecting();
  // The record is captured by value: the reference may be to a temporary that is gone by the time
  // OK is tapped.
  TransferPopups::OpenTransferRegisterCautionPopup([info] { RegisterTransfer(info); });
}

void TransferRegisterPopup::RegisterTransfer(const RegisterInfo& info) {
  // Reached after both confirmations. The social targets share one request, in which the target
  // tells the server which provider is meant.
  switch (info.target) {
    case TransferTarget::CODE: OpenCodeRequestPopup(info); break;
    case TransferTarget::FACEBOOK:
    case TransferTarget::LINE:
    case TransferTarget::KAKAO_TALK:
    case TransferTarget::APPLE: RegisterWithSocialAccount(info); break;
  }
}

void TransferRegisterPopup::OpenCodeRequestPopup(const RegisterInfo&) {
  // A stored code is shown again; without one the empty text makes the opener request a code
  // first.
  TransferPopups::OpenTransferRegisterCodePopup(UserData::Link().GetCode().code.value_or(""), &OnPasswordEntered);
}

void TransferRegisterPopup::OnPasswordEntered(const std::string& password, const std::string& confirmation) {
  const PasswordCheck check = TransferPassword::Check(password, confirmation);
  // A refusal shows only a toast. The code popup stays open, so the user can correct the entries
  // and tap OK again.
  if (check != PasswordCheck::Accepted) {
    UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(TransferPassword::MessageOf(check)));
    return;
  }
  // The code popup does not close itself on OK, so it is cleared here, before the request goes out
  // and the finished popup is pushed.
  ClearPopups();
  // A generic lambda, as it serves two request types. A null response opens nothing.
  const auto finished = [](const auto& response) {
    if (response)
      TransferPopups::OpenTransferRegisterCodeFinishedPopup(response->User.Link.GetCode().code.value_or(""));
  };
  // The create request of the code popup already stored the code, so a
  // first password goes out as a reconnect as well.
  if (UserData::IsAlreadyRegisterTransferCode()) {
    auto reconnect = App::AppliAPIManager::CreateRequest<API::LinkCodeReconnectRequest>();
    if (!reconnect) return;
    reconnect->SetData(API::Link::PasswordPost{password});
    reconnect->Send(finished, nullptr);
  } else {
    auto connect = App::AppliAPIManager::CreateRequest<API::LinkCodeConnectRequest>();
    if (!connect) return;
    connect->SetData(API::Link::PasswordPost{password});
    connect->Send(finished, nullptr);
  }
}

void TransferRegisterPopup::ConfirmSocialLink(TransferTarget target) {
  // The provider's name is passed twice because the format text takes two arguments.
  const std::string name = MessageMasterAccessor::GetMessage(SocialNameMessage(target));
  PopupManager::instance().OpenMessagePopup(
      MessageMasterAccessor::GetMessage(MessageDefine::dialog_title_caution),
      MessageMasterAccessor::GetFormatMessage(MessageDefine::dialogue_data_linkage_register_outside_account,
                                              {name, name}),
      [target] {
        // Tested when OK is tapped, not when the popup opens. For a provider already linked, the
        // same button leads to disconnecting and no sign-in is started.
        if (UserData::IsAlreadyRegisteredTransferSocial(target)) {
          OpenRequestDisconnectSocialPopup(target);
          return;
        }
        // Must come before Start, which can answer in place when no runtime exists; shown
        // afterwards, the indicator would stay on. Both answers hide it, success through
        // OpenCautionPopup.
        UI::IndicatorManager::instance().ShowConnecting();
        SocialLinkManager::Start(
            target,
            [target](const Engine::SocialLoginResult& result) {
              OpenCautionPopup(RegisterInfo{result.socialId, target, result.idToken});
            },
            [](const std::string&) {
              // The provider's text is not shown: every error, a cancelled login with its empty
              // text included, gives the same popup.
              UI::IndicatorManager::instance().HideConnecting();
              OpenErrorPopup();
            });
      });
}

void TransferRegisterPopup::RegisterWithSocialAccount(const RegisterInfo& info) {
  // Takes away the caution and account popups, which are both still on the stack.
  ClearPopups();
  auto connect = App::AppliAPIManager::CreateRequest<API::LinkSocialConnectRequest>();
  if (!connect) return;
  // The identity token travels with the social id so that the server can check whose id it is.
  connect->SetData(API::Link::SocialPost(info.target, info.id, info.idToken));
  connect->Send([](const auto&) { OpenRegisterCompletedPopup(); }, nullptr);
}

void TransferRegisterPopup::OpenRequestDisconnectSocialPopup(TransferTarget target) {
  TransferPopups::OpenTransferDisconnectSocialPopup([target] {
    // Runs on OK only; until then the popups below stay as they are.
    ClearPopups();
    auto disconnect = App::AppliAPIManager::CreateRequest<API::LinkSocialDisconnectRequest>();
    if (!disconnect) return;
    // The provider's number is all that is sent: disconnecting takes neither a social id nor a
    // token, so no sign-in comes before it.
    disconnect->SetData(API::Link::SocialTypePost{static_cast<std::int32_t>(target)});
    disconnect->Send([](const auto&) { OpenDisconnectCompletedPopup(); }, nullptr);
  });
}

void TransferRegisterPopup::OpenRegisterCompletedPopup() {
  // Despite "disabled" in its name, message 02 is the text used after linking; message 01 is the
  // one used after disconnecting. Both share the title.
  OpenMessage(MessageDefine::account_link_base_set, MessageDefine::account_link_disabled_message_02);
}

void TransferRegisterPopup::OpenDisconnectCompletedPopup() {
  OpenMessage(MessageDefine::account_link_base_set, MessageDefine::account_link_disabled_message_01);
}

void TransferRegisterPopup::OpenErrorPopup() {
  // Used for a sign-in that failed before any link request was made.
  OpenMessage(MessageDefine::game_error, MessageDefine::error_failed_data_sync_retry);
}

}  // namespace Velmo::Pages::Title
