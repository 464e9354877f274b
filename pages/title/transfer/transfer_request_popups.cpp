/*
 * Fills the take-over popups and reads back what the player enters. The caution chooses its text
 * by whether this device has a stored player id, the code popup keeps its code entry in lower case
 * while the player types, and the comparison writes the values of its parameter into the texts.
 * Handles that resolve to nothing are skipped throughout, so a layout may leave out a text.
 */
#include "pages/title/transfer/transfer_request_popups.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Title {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

void SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.get()) t->text = std::move(value);
}

// Works byte by byte and keeps the length, so "AB12" becomes "ab12". The unsigned char parameter
// matters: a byte of 0x80 or more could be negative as a plain char, and std::tolower is undefined
// for such values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void TransferRequestCautionPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRequestCautionPopup>("TransferRequestCautionPopup")
      .Field("_cautionText", &TransferRequestCautionPopup::_cautionText);
}

void TransferRequestCautionPopup::Initialize() {
  const bool hasAccount = !Game::VelmoSaveData::playerID().empty();
  SetText(_cautionText, MessageMasterAccessor::GetMessage(hasAccount ? MessageDefine::data_account_linkage_caution_04
                                                                     : MessageDefine::account_link_message));
}

void TransferRequestCodePopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRequestCodePopup>("TransferRequestCodePopup")
      .Field("_codeInput", &TransferRequestCodePopup::_codeInput)
      .Field("_passwordInput", &TransferRequestCodePopup::_passwordInput);
}

void TransferRequestCodePopup::Initialize() {
  Engine::InputField* code = _codeInput.get();
  if (!code) return;
  // Removing the listeners first leaves exactly one after a repeated Initialize. It also drops
  // listeners added by others, so those must be added afterwards.
  code->onValueChanged.RemoveAllListeners();
  // The listener is kept by the input field, so it holds a handle and does nothing once the popup
  // is gone.
  Engine::Handle<TransferRequestCodePopup> self(this);
  code->onValueChanged.AddListener([self](const std::string& text) {
    if (TransferRequestCodePopup* popup = self.get()) popup->OnValueChangedCode(text);
  });
}

void TransferRequestCodePopup::OnValueChangedCode(const std::string& text) {
  Engine::InputField* code = _codeInput.get();
  // Without notice: the replaced text would come back here.
  if (code) code->SetTextWithoutNotify(Lower(text));
}

std::string TransferRequestCodePopup::Code() const {
  const Engine::InputField* code = _codeInput.get();
  // Lowered again on reading, so the result does not depend on the change listener having run on
  // the current text.
  return code ? Lower(code->text()) : std::string();
}

// Returned exactly as typed: unlike the code, the password keeps its upper and lower case.
std::string TransferRequestCodePopup::Password() const {
  const Engine::InputField* password = _passwordInput.get();
  return password ? password->text() : std::string();
}

void TransferRequestUserDataPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TransferRequestUserDataPopup>("TransferRequestUserDataPopup")
      .Field("_userId", &TransferRequestUserDataPopup::_userId)
      .Field("_userName", &TransferRequestUserDataPopup::_userName)
      .Field("_paid", &TransferRequestUserDataPopup::_paid)
      .Field("_free", &TransferRequestUserDataPopup::_free)
      .Field("_afterUserId", &TransferRequestUserDataPopup::_afterUserId)
      .Field("_afterUserName", &TransferRequestUserDataPopup::_afterUserName)
      .Field("_afterPaid", &TransferRequestUserDataPopup::_afterPaid)
      .Field("_afterFree", &TransferRequestUserDataPopup::_afterFree);
}

void TransferRequestUserDataPopup::Initialize(Param param) {
  // The Small layout has no before texts; their handles stay empty.
  if (param.size == Param::Size::Middle) {
    // The before values are used for Middle only; with Small, whatever the parameter carries in
    // them is ignored.
    SetText(_userId, param.beforeUserId);
    SetText(_userName, param.beforeUserName);
    SetText(_free, std::to_string(param.beforeFree));
    SetText(_paid, std::to_string(param.beforePaid));
  }
  // Written for both sizes. Amounts are shown as plain digits without grouping, so 1500 reads
  // "1500" and an amount of zero reads "0", not blank.
  SetText(_afterUserId, param.afterUserId);
  SetText(_afterUserName, param.afterUserName);
  SetText(_afterPaid, std::to_string(param.afterPaid));
  SetText(_afterFree, std::to_string(param.afterFree));
}

}  // namespace Velmo::Pages::Title
