/*
 * Runs the three refund forms: it shows the player id and the diamond amounts, watches the input
 * and hands what was typed to the action in the param. Each Initialize stores the param first,
 * then fills the shared header and wires the buttons; from then on Update enables the send button
 * only while the form's rule in RefundFormRules holds. The bank-transfer and contact forms share
 * ConnectFormButtons, which calls their BuildPost at the press, while the cash form sends just its
 * email. Fields are reached through handles, and one that resolves to nothing reads as empty text.
 */
#include "pages/title/refund/refund_forms.h"

#include <algorithm>

#include "app/shell/appli_controller.h"
#include "app/shell/config.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/records/misc.h"
#include "ui/button_base.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

namespace {

void SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.get()) t->text = std::move(value);
}

// A missing input field reads as empty, which the rules in Update take as not filled in, so the
// send button stays disabled.
std::string Typed(const Engine::Handle<Engine::InputField>& field) {
  const Engine::InputField* f = field.get();
  return f ? f->text() : std::string();
}

// A missing picker gives an empty birthday in the post.
std::string Birthday(const Engine::Handle<App::DateTimePicker>& picker) {
  const App::DateTimePicker* p = picker.get();
  return p ? p->Birthday() : std::string();
}

void InitializePicker(const Engine::Handle<App::DateTimePicker>& picker) {
  if (App::DateTimePicker* p = picker.get()) p->Initialize();
}

void ShowAmounts(const Engine::Handle<Engine::Text>& free, const Engine::Handle<Engine::Text>& paid,
                 const Engine::Handle<Engine::Text>& sum, int freeValue, int paidValue, int sumValue) {
  SetText(free, std::to_string(freeValue));
  SetText(paid, std::to_string(paidValue));
  SetText(sum, std::to_string(sumValue));
}

// Update calls this over and over, so SetEnable is called only when the state really changes. A
// popup without the button is allowed.
void EnableOk(UI::ButtonBase* ok, bool enable) {
  if (ok && ok->IsEnable() != enable) ok->SetEnable(enable);
}

void ClearPopups() {
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Clear();
}

// The two buttons of the bank-transfer and the contact form: the negative
// one runs the close action, the positive one the send action with what
// the form holds now; the form stays open for another try.
template <class Popup, class Param>
void ConnectFormButtons(Popup* popup, Param Popup::*param) {
  // The param is passed as a pointer to member, formed in the popup's own Initialize, so one
  // function serves both forms. The callbacks hold a handle and do nothing once the form is gone.
  Engine::Handle<Popup> self(popup);
  popup->SetCallback(
      [self, param] {
        Popup* form = self.get();
        if (!form || !(form->*param).OnClickClose) return;
        // Copied, because the close action may clear all popups, and this form and its param with
        // them, while it is still running.
        const auto close = (form->*param).OnClickClose;
        close();
      },
      [self, param] {
        Popup* form = self.get();
        if (!form || !(form->*param).OnClickSend) return;
        const auto send = (form->*param).OnClickSend;
        // The post is built at the press, so it holds the input of that moment. It is complete
        // before the action starts, so the action does not need the form any more.
        send(form->BuildPost());
      });
}

}  // namespace

// Cuts white space from both ends and leaves the inside alone. For " ab " `begin` stops at 1 and
// `end` at 3, so two characters from position 1 remain; for text of spaces only `begin` reaches
// `end` and the result is empty.
std::string RefundFormRules::Trim(const std::string& text) {
  // Takes just these six ASCII characters, whatever the locale; a full-width space is not cut.
  const auto space = [](unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && space(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && space(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// The two entries must be equal to the character: "ab" and "ab " do not match here, while
// AllFilledAndMailsMatch trims both and accepts them.
bool RefundFormRules::CashPostCanSend(const std::string& email, const std::string& confirmation) {
  return !email.empty() && email == confirmation;
}

bool RefundFormRules::AllFilledAndMailsMatch(const std::vector<std::string>& fields, const std::string& email,
                                             const std::string& confirmation) {
  if (email.empty() || confirmation.empty()) return false;
  // One empty field is enough to refuse; an empty list of fields would pass and leave the decision
  // to the mails.
  if (std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); })) return false;
  return Trim(email) == Trim(confirmation);
}

// Covers the handles all three forms share. Each form's RemapReferences has to call it and then
// remap its own; a handle left out would not be carried over to the new objects.
void RefundFormFields::RemapFormFields(const Engine::ReferenceMap& map) {
  _playerId.Remap(map);
  _free.Remap(map);
  _paid.Remap(map);
  _sum.Remap(map);
  _email.Remap(map);
  _emailConfirm.Remap(map);
}

// The player id comes from the save data and the amounts from the caller, so `_param` has to be
// stored before this is called.
void RefundFormFields::ShowFormHeader(UI::ButtonBase* ok, int free, int paid, int sum) {
  SetText(_playerId, Game::VelmoSaveData::playerID());
  ShowAmounts(_free, _paid, _sum, free, paid, sum);
  // Sending starts disabled; the form's Update enables it once its rule holds.
  EnableOk(ok, false);
}

// Cash by post --------------------------------------------------------------

void RefundRegisterPopup::RegisterLayoutType() {
  RefundFormFields::RegisterForm<RefundRegisterPopup>("RefundRegisterPopup");
}

void RefundRegisterPopup::RemapReferences(const Engine::ReferenceMap& map) { RemapFormFields(map); }

void RefundRegisterPopup::Initialize(RefundRegisterPopupParam param) {
  _param = std::move(param);
  ShowFormHeader(GetPositiveButton(), _param.Free, _param.Paid, _param.Sum);
  Engine::Handle<RefundRegisterPopup> self(this);
  SetCallback(ClearPopups, [self] {
    RefundRegisterPopup* popup = self.get();
    if (!popup) return;
    // Copied: clearing the popups destroys this one.
    const auto send = popup->_param.OnClickSendApi;
    // Read before the action runs, while the form is known to exist.
    const std::string email = Typed(popup->_email);
    if (send) send(email);
    ClearPopups();
  });
}

void RefundRegisterPopup::Update() {
  EnableOk(GetPositiveButton(), RefundFormRules::CashPostCanSend(Typed(_email), Typed(_emailConfirm)));
}

// Bank transfer -------------------------------------------------------------

void RefundKoreaRegisterPopup::RegisterLayoutType() {
  // RegisterForm gives back the registration, so a form adds its own fields to the same chain.
  RefundFormFields::RegisterForm<RefundKoreaRegisterPopup>("RefundKoreaRegisterPopup")
      .Field("_bankDropDown", &RefundKoreaRegisterPopup::_bankDropDown)
      .Field("_bankCode", &RefundKoreaRegisterPopup::_bankCode)
      .Field("_birthday", &RefundKoreaRegisterPopup::_birthday)
      .Field("_accountNumber", &RefundKoreaRegisterPopup::_accountNumber)
      .Field("_accNameKr", &RefundKoreaRegisterPopup::_accNameKr)
      .Field("_accNameEng", &RefundKoreaRegisterPopup::_accNameEng);
}

void RefundKoreaRegisterPopup::RemapReferences(const Engine::ReferenceMap& map) {
  RemapFormFields(map);
  _bankDropDown.Remap(map);
  _bankCode.Remap(map);
  _birthday.Remap(map);
  _accountNumber.Remap(map);
  _accNameKr.Remap(map);
  _accNameEng.Remap(map);
}

// Fills the dropdown and `_bankIds` side by side, so that position i in one belongs to position i
// in the other. If the dropdown or the bank data is missing, `_bankIds` stays empty and Update
// never enables sending.
void RefundKoreaRegisterPopup::FillBanks() {
  _bankIds.clear();
  Engine::Dropdown* list = _bankDropDown.get();
  if (!list) return;
  list->ClearOptions();
  const auto banks =
      App::AppliController::LoadMasterDataFromResources<::DTO::DTOBankContainer>(App::Config::BuildInMasterFiles::BANK);
  if (!banks) return;
  std::vector<::DTO::DTOBank> rows = banks->dataList();
  // Sorted before the two lists are filled, so both follow the same order. Rows with the ids 5, 2
  // and 9 give `_bankIds` 2, 5, 9, and the option at position 1 stands for bank 5. Rows with equal
  // ids keep their order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  std::vector<std::string> names;
  for (const auto& row : rows) {
    _bankIds.push_back(row.id);
    names.push_back(row.nameKr);
  }
  list->AddOptions(names);
}

void RefundKoreaRegisterPopup::Initialize(RefundKoreaRegisterPopupParam param) {
  _param = std::move(param);
  FillBanks();
  ShowFormHeader(GetPositiveButton(), _param.Free, _param.Paid, _param.Sum);
  InitializePicker(_birthday);
  ConnectFormButtons(this, &RefundKoreaRegisterPopup::_param);
}

API::RepaymentAccounttransferApplyPost RefundKoreaRegisterPopup::BuildPost() const {
  API::RepaymentAccounttransferApplyPost post;
  // The bank's own id, not the option's position: the ids need not run 1, 2, 3.
  const Engine::Dropdown* list = _bankDropDown.get();
  // Without a dropdown the position is -1, which the range test below turns into bank id 0. The
  // test for negative values comes before the cast to an unsigned index, where -1 would become a
  // huge number.
  const int selected = list ? list->value() : -1;
  post.bankId =
      selected >= 0 && selected < static_cast<int>(_bankIds.size()) ? _bankIds[static_cast<std::size_t>(selected)] : 0;
  post.bankCode = Typed(_bankCode);
  post.accountNameEng = Typed(_accNameEng);
  post.accountNameKr = Typed(_accNameKr);
  post.accountNumber = Typed(_accountNumber);
  post.email = Typed(_email);
  post.birthday = Birthday(_birthday);
  // A first value only: the send action set up in the refund flow overwrites it with the language
  // chosen in the visit.
  post.language = _param.language;
  return post;
}

void RefundKoreaRegisterPopup::Update() {
  // True once FillBanks loaded at least one bank; without any, BuildPost could only give the id 0.
  const bool bankChosen = !_bankIds.empty();
  EnableOk(GetPositiveButton(),
           bankChosen && RefundFormRules::AllFilledAndMailsMatch(
                             {Typed(_accountNumber), Typed(_accNameKr), Typed(_accNameEng), Typed(_bankCode)},
                             Typed(_email), Typed(_emailConfirm)));
}

// Contact form --------------------------------------------------------------

void RefundUnknownRegisterPopup::RegisterLayoutType() {
  RefundFormFields::RegisterForm<RefundUnknownRegisterPopup>("RefundUnknownRegisterPopup")
      .Field("_bankName", &RefundUnknownRegisterPopup::_bankName)
      .Field("_bankCode", &RefundUnknownRegisterPopup::_bankCode)
      .Field("_countryCodes", &RefundUnknownRegisterPopup::_countryCodes)
      .Field("_accountNumber", &RefundUnknownRegisterPopup::_accountNumber)
      .Field("_accName", &RefundUnknownRegisterPopup::_accName)
      .Field("_accNameEng", &RefundUnknownRegisterPopup::_accNameEng)
      .Field("_birthday", &RefundUnknownRegisterPopup::_birthday);
}

void RefundUnknownRegisterPopup::RemapReferences(const Engine::ReferenceMap& map) {
  RemapFormFields(map);
  _bankName.Remap(map);
  _bankCode.Remap(map);
  _countryCodes.Remap(map);
  _accountNumber.Remap(map);
  _accName.Remap(map);
  _accNameEng.Remap(map);
  _birthday.Remap(map);
}

// Unlike the bank list, the country codes come with the param, fetched before the form was opened.
// The options are cleared first, so that entries already in the dropdown do not mix with them.
void RefundUnknownRegisterPopup::Initialize(RefundUnknownRegisterPopupParam param) {
  _param = std::move(param);
  ShowFormHeader(GetPositiveButton(), _param.Free, _param.Paid, _param.Sum);
  if (Engine::Dropdown* list = _countryCodes.get()) {
    list->ClearOptions();
    list->AddOptions(_param.countryCode);
  }
  InitializePicker(_birthday);
  ConnectFormButtons(this, &RefundUnknownRegisterPopup::_param);
}

API::RepaymentContactusApplyPost RefundUnknownRegisterPopup::BuildPost() const {
  API::RepaymentContactusApplyPost post;
  post.email = Typed(_email);
  post.bankName = Typed(_bankName);
  post.bankCode = Typed(_bankCode);
  post.accountNumber = Typed(_accountNumber);
  post.accountName = Typed(_accName);
  post.accountNameEng = Typed(_accNameEng);
  post.birthday = Birthday(_birthday);
  const Engine::Dropdown* list = _countryCodes.get();
  // The code is the text of the selected option itself, so no second list is needed. A position
  // outside the options, as with an empty list, leaves `countryCode` at its default.
  if (list && list->value() >= 0 && list->value() < static_cast<int>(list->options.size())) {
    post.countryCode = list->options[static_cast<std::size_t>(list->value())].text;
  }
  post.language = _param.language;
  return post;
}

void RefundUnknownRegisterPopup::Update() {
  // Without any codes the form cannot be sent, however well the other fields are filled in.
  const bool countryChosen = !_param.countryCode.empty();
  EnableOk(GetPositiveButton(), countryChosen && RefundFormRules::AllFilledAndMailsMatch(
                                                     {Typed(_accountNumber), Typed(_accName), Typed(_accNameEng),
                                                      Typed(_bankName), Typed(_bankCode)},
                                                     Typed(_email), Typed(_emailConfirm)));
}

}  // namespace Velmo::Pages::Title
