// The three refund forms: cash by post (an e-mail address), the bank
// transfer of Korean players (bank, account, birthday) and the contact form
// of other regions (country, bank, account, birthday). Each frame the OK
// button is enabled exactly when the form may be sent; the bank transfer
// and the contact form hand their post to the title and stay open for
// another try. Nothing typed here is logged or stored.
#pragma once

#include <string>
#include <vector>

#include "app/widgets/date_time_picker.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "pages/title/refund/refund_records.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

// The rules of the OK buttons, one per form.
struct RefundFormRules {
  // Cash by post: an address, and its confirmation equal to it as typed.
  static bool CashPostCanSend(const std::string& email, const std::string& confirmation);
  // Bank transfer and contact form: no field empty, and the address equal
  // to its confirmation once white space is trimmed at both ends.
  static bool AllFilledAndMailsMatch(const std::vector<std::string>& fields, const std::string& email,
                                     const std::string& confirmation);
  static std::string Trim(const std::string& text);
};

// What every form shows and asks alike: the player id, the three amounts
// and the mail address with its confirmation, registered and remapped once.
struct RefundFormFields {
  Engine::Handle<Engine::Text> _playerId;
  Engine::Handle<Engine::Text> _free;
  Engine::Handle<Engine::Text> _paid;
  Engine::Handle<Engine::Text> _sum;
  Engine::Handle<Engine::InputField> _email;
  Engine::Handle<Engine::InputField> _emailConfirm;

  // The form's layout type with the shared fields; the form adds its own.
  template <class Form>
  static Engine::ComponentRegistry::Builder<Form> RegisterForm(const char* name) {
    auto builder = Engine::ComponentRegistry::Register<Form>(name);
    builder.Field("_playerId", &RefundFormFields::_playerId)
        .Field("_free", &RefundFormFields::_free)
        .Field("_paid", &RefundFormFields::_paid)
        .Field("_sum", &RefundFormFields::_sum)
        .Field("_email", &RefundFormFields::_email)
        .Field("_emailConfirm", &RefundFormFields::_emailConfirm);
    return builder;
  }
  void RemapFormFields(const Engine::ReferenceMap& map);
  // The player id and the amounts shown, OK off until the form may be sent.
  void ShowFormHeader(UI::ButtonBase* ok, int free, int paid, int sum);
};

class RefundRegisterPopup : public Engine::ComponentBase<RefundRegisterPopup, UI::PopupBase<RefundRegisterPopupParam>>,
                            public RefundFormFields {
 public:
  static void RegisterLayoutType();
  void Initialize(RefundRegisterPopupParam param) override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  RefundRegisterPopupParam _param;
};

class RefundKoreaRegisterPopup
    : public Engine::ComponentBase<RefundKoreaRegisterPopup, UI::PopupBase<RefundKoreaRegisterPopupParam>>,
      public RefundFormFields {
 public:
  static void RegisterLayoutType();
  void Initialize(RefundKoreaRegisterPopupParam param) override;
  // The post of what the form holds now.
  API::RepaymentAccounttransferApplyPost BuildPost() const;
  // The bank ids of the drop-down's options, in their order.
  const std::vector<int>& bankIds() const { return _bankIds; }
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  void FillBanks();

  Engine::Handle<Engine::Dropdown> _bankDropDown;
  Engine::Handle<Engine::InputField> _bankCode;
  Engine::Handle<App::DateTimePicker> _birthday;
  Engine::Handle<Engine::InputField> _accountNumber;
  Engine::Handle<Engine::InputField> _accNameKr;
  Engine::Handle<Engine::InputField> _accNameEng;
  RefundKoreaRegisterPopupParam _param;
  std::vector<int> _bankIds;
};

class RefundUnknownRegisterPopup
    : public Engine::ComponentBase<RefundUnknownRegisterPopup, UI::PopupBase<RefundUnknownRegisterPopupParam>>,
      public RefundFormFields {
 public:
  static void RegisterLayoutType();
  void Initialize(RefundUnknownRegisterPopupParam param) override;
  API::RepaymentContactusApplyPost BuildPost() const;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Update() override;

 private:
  Engine::Handle<Engine::InputField> _bankName;
  Engine::Handle<Engine::InputField> _bankCode;
  Engine::Handle<Engine::Dropdown> _countryCodes;
  Engine::Handle<Engine::InputField> _accountNumber;
  Engine::Handle<Engine::InputField> _accName;
  Engine::Handle<Engine::InputField> _accNameEng;
  Engine::Handle<App::DateTimePicker> _birthday;
  RefundUnknownRegisterPopupParam _param;
};

}  // namespace Velmo::Pages::Title
