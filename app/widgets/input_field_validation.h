// A check of a text field when editing ends: not empty, or equal to another
// field (both trimmed). The result can colour the field's background, show
// the warning object and run a valid or an invalid callback. The warning
// object is shown exactly when the text is invalid, and hidden when the
// field is selected again. A field that shows itself invalid says so in the
// UI dump ("invalid").
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_dump.h"

namespace Velmo::App {

class InputFieldValidation : public Engine::ComponentBase<InputFieldValidation>, public Engine::IUIDumpDescribed {
 public:
  enum class ValidateType : int { NONE = 0, EQUAL_TO_OTHER = 1, INPUT_EMPTY = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(ValidateType, NONE, EQUAL_TO_OTHER, INPUT_EMPTY)

  static void RegisterLayoutType();

  ValidateType InputFieldValidateType() const { return _inputFieldValidateType; }
  void set_InValidCallback(std::function<void()> callback) { _inValidCallback = std::move(callback); }
  void set_ValidCallback(std::function<void()> callback) { _validCallback = std::move(callback); }

  // The configured check on the field's current text, with its display
  // and callbacks; NONE gives true and does nothing else.
  bool GetValidationResult();
  bool ValidateEqualToOther(const std::string& text);
  bool ValidateInputNotNull(const std::string& text);
  void OnSelect();

  void RemapReferences(const Engine::ReferenceMap& map) override;
  std::string DescribeForDump() const override { return shownInvalid_ ? "invalid" : ""; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Check(const std::string& text);
  void ShowResult(bool valid);

  ValidateType _inputFieldValidateType = ValidateType::NONE;
  Engine::Handle<Engine::InputField> _inputField;
  Engine::Handle<Engine::InputField> _equalToOtherInputField;
  bool _isAutoValidate = false;
  bool _isUseValidateColor = false;
  bool _isUseValidateText = false;
  Engine::Handle<Engine::GameObject> _inValidWarningObj;
  Engine::Handle<Engine::Text> _inValidWarningText;
  Engine::Color _validColor = Engine::Color::White();
  Engine::Color _invalidColor = Engine::Color::White();
  std::function<void()> _inValidCallback;
  std::function<void()> _validCallback;
  Engine::Handle<Engine::Image> _bgImg;

  // The field shows the last check's failure (colour or warning).
  bool shownInvalid_ = false;
  Engine::UIEvent<const std::string&>::ListenerId endEditListener_ = 0;
  Engine::UIEvent<>::ListenerId selectListener_ = 0;
};

}  // namespace Velmo::App
