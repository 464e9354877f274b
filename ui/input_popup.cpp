/*
 * Fills the popup's texts from the target name and ties the OK button to the input. Initialize
 * sets the limits and the listener, and OnValueChanged then judges each new text. Value hands the
 * current text to the caller, or an empty string without a field.
 */
#include "ui/input_popup.h"

#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::UI {

using ::DTO::Accessor::MessageMasterAccessor;

void InputPopup::Initialize(Param param) {
  _maxInput = param.maxInput;
  if (auto* t = _title.get())
    t->text = param.targetName + MessageMasterAccessor::GetMessage(MessageDefine::friend_search);
  if (auto* t = _description.get())
    t->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::friend_require_input, {param.targetName});
  if (auto* t = _targetNameLabel.get()) t->text = param.targetName;
  if (Engine::InputField* field = _inputField.get()) {
    // Clearing first keeps a repeated Initialize from stacking listeners.
    field->onValueChanged.RemoveAllListeners();
    Engine::Handle<InputPopup> self(this);
    field->onValueChanged.AddListener([self](const std::string& text) {
      if (InputPopup* p = self.get()) p->OnValueChanged(text);
    });
    field->characterLimit = param.maxInput;
    field->contentType = param.contentType;
  }
  // No text has been judged yet, so OK starts disabled.
  if (ButtonBase* ok = GetPositiveButton()) ok->SetEnable(false);
}

void InputPopup::OnValueChanged(const std::string& text) {
  // With a limit of 8, one to 8 characters pass, while 0 or 9 do not.
  const bool ok =
      !text.empty() && (_maxInput < 1 || Engine::InputField::CharCount(text) <= static_cast<size_t>(_maxInput));
  if (ButtonBase* button = GetPositiveButton()) button->SetEnable(ok);
}

std::string InputPopup::Value() const {
  const Engine::InputField* field = _inputField.get();
  return field ? field->text() : std::string();
}

}  // namespace Velmo::UI
