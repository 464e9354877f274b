// TransferRegisterPopup: the old device's transfer-method menu, opened from
// the menu page. The code entry issues a transfer code (made on the first
// use) and sets its password; a provider entry signs in and links that
// provider's account, or unlinks it when it is linked already. The info of
// a run travels by value through the actions.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "pages/title/transfer/transfer_records.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Title {

class TransferRegisterPopup : public Engine::ComponentBase<TransferRegisterPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override;

  void OnClickedRequestCode();
  void OnClickedRequestFacebook() { ConfirmSocialLink(TransferTarget::FACEBOOK); }
  void OnClickedRequestLine() { ConfirmSocialLink(TransferTarget::LINE); }
  void OnClickedRequestKakaoTalk() { ConfirmSocialLink(TransferTarget::KAKAO_TALK); }
  void OnClickedRequestApple() { ConfirmSocialLink(TransferTarget::APPLE); }

  static void OpenRequestNewCodePopup();
  static void OpenCautionPopup(const RegisterInfo& info);
  static void RegisterTransfer(const RegisterInfo& info);
  static void OpenCodeRequestPopup(const RegisterInfo& info);
  // The code popup's OK: a toast for a refused password (the popup stays),
  // else the stack is cleared and the password sent.
  static void OnPasswordEntered(const std::string& password, const std::string& confirmation);
  static void RegisterWithSocialAccount(const RegisterInfo& info);
  static void OpenRequestDisconnectSocialPopup(TransferTarget target);
  static void OpenRegisterCompletedPopup();
  static void OpenDisconnectCompletedPopup();
  static void OpenErrorPopup();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _codeText.Remap(map);
    _facebookText.Remap(map);
    _lineText.Remap(map);
    _kakaoTalkText.Remap(map);
    _appleIcon.Remap(map);
    _codeButton.Remap(map);
    _facebookButton.Remap(map);
    _lineButton.Remap(map);
    _kakaoTalkButton.Remap(map);
  }

 private:
  static void ConfirmSocialLink(TransferTarget target);
  void ConnectButtons();

  Engine::Handle<UI::TextBase> _codeText;
  Engine::Handle<UI::TextBase> _facebookText;
  Engine::Handle<UI::TextBase> _lineText;
  Engine::Handle<UI::TextBase> _kakaoTalkText;
  Engine::Handle<Engine::GameObject> _appleIcon;
  Engine::Handle<UI::ButtonBase> _codeButton;
  Engine::Handle<UI::ButtonBase> _facebookButton;
  Engine::Handle<UI::ButtonBase> _lineButton;
  Engine::Handle<UI::ButtonBase> _kakaoTalkButton;
};

}  // namespace Velmo::Pages::Title
