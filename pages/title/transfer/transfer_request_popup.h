// TransferRequestPopup: the new device's take-over menu, opened by the
// title's transfer state. The code entry leads through the caution and the
// code popup to the account comparison and the take-over; a provider entry
// signs in first and then goes the same way with the social id. The info
// of a run travels by value through the actions: the menu keeps no flow
// state. A completed take-over leaves this device with the other account's
// keys and fresh default app settings.
#pragma once

#include "engine/core/game_object.h"
#include "pages/title/transfer/transfer_records.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

class TransferRequestPopup : public Engine::ComponentBase<TransferRequestPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override;

  void OnClickedCode();
  void OnClickedFacebook() { ConfirmSocialAccount(TransferTarget::FACEBOOK); }
  void OnClickedLine() { ConfirmSocialAccount(TransferTarget::LINE); }
  void OnClickedKakaoTalk() { ConfirmSocialAccount(TransferTarget::KAKAO_TALK); }
  void OnClickedApple() { ConfirmSocialAccount(TransferTarget::APPLE); }

  static void OpenCautionPopup(const RequestInfo& info);
  static void OpenRequestCodePopup(const RequestInfo& info);
  static void RequestGetUserDataWithCode(const RequestInfo& info);
  static void RequestGetUserDataWithSocialAccount(const RequestInfo& info);
  static void OpenTransferUserDataPopup(const RequestInfo& info);
  static void RequestTransfer(const RequestInfo& info);
  static void RequestTransferWithCode(const RequestInfo& info);
  static void RequestTransferWithSocialAccount(const RequestInfo& info);
  static void OpenTransferCompletedPopup();
  static void OpenErrorPopup();

  // The first before/after pair of a get answer into the info (none leaves
  // the empty values).
  template <class Response>
  static void FillAccounts(const Response& response, RequestInfo& info);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _apple.Remap(map);
    _codeButton.Remap(map);
    _facebookButton.Remap(map);
    _lineButton.Remap(map);
    _kakaoTalkButton.Remap(map);
  }

 private:
  static void ConfirmSocialAccount(TransferTarget target);
  void ConnectButtons();

  Engine::Handle<Engine::GameObject> _apple;
  Engine::Handle<UI::ButtonBase> _codeButton;
  Engine::Handle<UI::ButtonBase> _facebookButton;
  Engine::Handle<UI::ButtonBase> _lineButton;
  Engine::Handle<UI::ButtonBase> _kakaoTalkButton;
};

template <class Response>
void TransferRequestPopup::FillAccounts(const Response& response, RequestInfo& info) {
  if (response.Link.Transfer.empty()) return;
  const auto& before = response.Link.Transfer.front().before.User;
  const auto& after = response.Link.Transfer.front().after.User;
  info.beforeUserId = before.playerId;
  info.beforeUserNickName = before.nickName;
  info.beforeLevel = before.level;
  if (!before.Currency.empty()) {
    info.beforeCharged = before.Currency.front().paid;
    info.beforeFree = before.Currency.front().free;
  }
  info.afterUserId = after.playerId;
  info.afterUserNickName = after.nickName;
  info.afterLevel = after.level;
  if (!after.Currency.empty()) {
    info.afterCharged = after.Currency.front().paid;
    info.afterFree = after.Currency.front().free;
  }
}

}  // namespace Velmo::Pages::Title
