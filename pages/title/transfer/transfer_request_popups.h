// The new device's built-in popups under the take-over menu: the caution,
// the entry of the code and its password, and the comparison of the account
// on this device with the one the code or social id reaches.
#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "pages/title/transfer/transfer_records.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

// Message 1050 on a device without an account, else 1136.
class TransferRequestCautionPopup : public Engine::ComponentBase<TransferRequestCautionPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override;
  void RemapReferences(const Engine::ReferenceMap& map) override { _cautionText.Remap(map); }

 private:
  Engine::Handle<Engine::Text> _cautionText;
};

// The code is shown and read in lower case, as typed otherwise; nothing of
// either is checked here.
class TransferRequestCodePopup : public Engine::ComponentBase<TransferRequestCodePopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override;
  void OnValueChangedCode(const std::string& text);
  std::string Code() const;
  std::string Password() const;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _codeInput.Remap(map);
    _passwordInput.Remap(map);
  }

 private:
  Engine::Handle<Engine::InputField> _codeInput;
  Engine::Handle<Engine::InputField> _passwordInput;
};

// Small: the account to be taken over; Middle: the one on this device too.
class TransferRequestUserDataPopup
    : public Engine::ComponentBase<TransferRequestUserDataPopup, UI::PopupBase<TransferUserDataParam>> {
 public:
  using Param = TransferUserDataParam;
  static void RegisterLayoutType();
  void Initialize(Param param) override;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _userId.Remap(map);
    _userName.Remap(map);
    _paid.Remap(map);
    _free.Remap(map);
    _afterUserId.Remap(map);
    _afterUserName.Remap(map);
    _afterPaid.Remap(map);
    _afterFree.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _userId;
  Engine::Handle<Engine::Text> _userName;
  Engine::Handle<Engine::Text> _paid;
  Engine::Handle<Engine::Text> _free;
  Engine::Handle<Engine::Text> _afterUserId;
  Engine::Handle<Engine::Text> _afterUserName;
  Engine::Handle<Engine::Text> _afterPaid;
  Engine::Handle<Engine::Text> _afterFree;
};

}  // namespace Velmo::Pages::Title
