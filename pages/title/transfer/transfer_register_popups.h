// The old device's bundle popups under the transfer-method menu: the
// caution, the three popups that show the account on this device (before
// the link, before a new code, before unlinking), the code popup with the
// two password entries, and the issued code.
#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

// A fixed caution of its layout.
class TransferRegisterCautionPopup : public Engine::ComponentBase<TransferRegisterCautionPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override {}
};

// The stored player id, the nickname and the level of this device's player.
class TransferAccountPopup : public UI::PlainPopupBase {
 public:
  using UI::PlainPopupBase::Initialize;
  void Initialize() override;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _userId.Remap(map);
    _userName.Remap(map);
    _userLevel.Remap(map);
  }

 protected:
  template <class T>
  static void RegisterAccountFields(const char* name);

  Engine::Handle<Engine::Text> _userId;
  Engine::Handle<Engine::Text> _userName;
  Engine::Handle<Engine::Text> _userLevel;
};

class TransferRegisterUserDataPopup
    : public Engine::ComponentBase<TransferRegisterUserDataPopup, TransferAccountPopup> {
 public:
  static void RegisterLayoutType();
};

// Confirms issuing a new code.
class TransferDisconnectCodePopup : public Engine::ComponentBase<TransferDisconnectCodePopup, TransferAccountPopup> {
 public:
  static void RegisterLayoutType();
};

// Confirms unlinking a social account.
class TransferDisconnectSocialPopup
    : public Engine::ComponentBase<TransferDisconnectSocialPopup, TransferAccountPopup> {
 public:
  static void RegisterLayoutType();
};

// The code and the password with its confirmation.
class TransferRegisterCodePopup : public Engine::ComponentBase<TransferRegisterCodePopup, UI::PopupBase<std::string>> {
 public:
  static void RegisterLayoutType();
  void Initialize(std::string code) override;
  std::string Password() const;
  std::string PasswordConfirm() const;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _codeText.Remap(map);
    _passwordInputField.Remap(map);
    _passwordConfirmInputField.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _codeText;
  Engine::Handle<Engine::InputField> _passwordInputField;
  Engine::Handle<Engine::InputField> _passwordConfirmInputField;
};

class TransferRegisterCodeFinishedPopup
    : public Engine::ComponentBase<TransferRegisterCodeFinishedPopup, UI::PopupBase<std::string>> {
 public:
  static void RegisterLayoutType();
  void Initialize(std::string code) override;
  void RemapReferences(const Engine::ReferenceMap& map) override { _codeText.Remap(map); }

 private:
  Engine::Handle<Engine::Text> _codeText;
};

}  // namespace Velmo::Pages::Title
