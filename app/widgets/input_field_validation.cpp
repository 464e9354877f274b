/*
 * Attaches a validity check to a text field. Awake finds the field and subscribes to its end-edit
 * and select events; finished edits and explicit requests for a result both go through Check,
 * which picks the rule by the configured type. The rules pass their verdict to ShowResult, which
 * sets the dump flag, then the display, then runs a callback. Selecting the field clears the
 * display without running a check. OnDestroy removes the two listeners by the ids Awake stored.
 */
#include "app/widgets/input_field_validation.h"

#include <string_view>

#include "engine/ui/component_registry.h"

namespace Velmo::App {

namespace {

// The result is a view into the caller's characters, so it must not outlive them. Blanks inside
// the text stay: " a b " gives "a b".
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // The last index is inclusive, hence the + 1: for "  ab " first is 2 and last is 3, so the
  // length is 2.
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void InputFieldValidation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<InputFieldValidation>("InputFieldValidation")
      .Field("_inputFieldValidateType", &InputFieldValidation::_inputFieldValidateType)
      .Field("_inputField", &InputFieldValidation::_inputField)
      .Field("_equalToOtherInputField", &InputFieldValidation::_equalToOtherInputField)
      .Field("_isAutoValidate", &InputFieldValidation::_isAutoValidate)
      .Field("_isUseValidateColor", &InputFieldValidation::_isUseValidateColor)
      .Field("_isUseValidateText", &InputFieldValidation::_isUseValidateText)
      .Field("_inValidWarningObj", &InputFieldValidation::_inValidWarningObj)
      .Field("_inValidWarningText", &InputFieldValidation::_inValidWarningText)
      .Field("_validColor", &InputFieldValidation::_validColor)
      .Field("_invalidColor", &InputFieldValidation::_invalidColor);
}

void InputFieldValidation::RemapReferences(const Engine::ReferenceMap& map) {
  _inputField.Remap(map);
  _equalToOtherInputField.Remap(map);
  _inValidWarningObj.Remap(map);
  _inValidWarningText.Remap(map);
  _bgImg.Remap(map);
}

void InputFieldValidation::Awake() {
  // A field wired in the layout wins; the one on the same object is only the fallback.
  if (!_inputField) _inputField = gameObject()->GetComponent<Engine::InputField>();
  _bgImg = gameObject()->GetComponent<Engine::Image>();
  Engine::InputField* field = _inputField.get();
  if (!field) return;
  // Listeners added at run time give way to this check; layouts set none.
  field->onEndEdit.RemoveAllListeners();
  // The listeners capture a handle instead of `this` and test it on each event, so they do nothing
  // once it no longer resolves.
  Engine::Handle<InputFieldValidation> self(this);
  endEditListener_ = field->onEndEdit.AddListener([self](const std::string& text) {
    InputFieldValidation* v = self.get();
    if (v && v->_isAutoValidate) v->Check(text);
  });
  selectListener_ = field->onSelect.AddListener([self] {
    if (InputFieldValidation* v = self.get()) v->OnSelect();
  });
}

void InputFieldValidation::OnDestroy() {
  if (Engine::InputField* field = _inputField.get()) {
    field->onEndEdit.RemoveListener(endEditListener_);
    field->onSelect.RemoveListener(selectListener_);
  }
}

bool InputFieldValidation::GetValidationResult() {
  if (_inputFieldValidateType == ValidateType::NONE) return true;
  Engine::InputField* field = _inputField.get();
  // Without a field the text counts as empty, so INPUT_EMPTY fails and shows its warning.
  // _isAutoValidate plays no part on this path.
  return Check(field ? field->text() : std::string());
}

bool InputFieldValidation::Check(const std::string& text) {
  switch (_inputFieldValidateType) {
    case ValidateType::EQUAL_TO_OTHER: return ValidateEqualToOther(text);
    case ValidateType::INPUT_EMPTY: return ValidateInputNotNull(text);
    case ValidateType::NONE: break;
  }
  return true;
}

bool InputFieldValidation::ValidateInputNotNull(const std::string& text) {
  // Nothing is trimmed here: a single space counts as input.
  const bool valid = !text.empty();
  ShowResult(valid);
  return valid;
}

bool InputFieldValidation::ValidateEqualToOther(const std::string& text) {
  Engine::InputField* other = _equalToOtherInputField.get();
  // With nothing to compare against, the text passes and ShowResult is skipped, so the display
  // stays as it was and no callback runs.
  if (!other) return true;
  const bool valid = Trim(text) == Trim(other->text());
  ShowResult(valid);
  return valid;
}

void InputFieldValidation::ShowResult(bool valid) {
  const bool warns = _isUseValidateText && _inValidWarningText && _inValidWarningObj;
  // The flag changes only when a colour or warning display is enabled; a setup that only runs
  // callbacks never reports itself invalid in the dump.
  if (_isUseValidateColor || warns) shownInvalid_ = !valid;
  if (_isUseValidateColor) {
    if (Engine::Image* bg = _bgImg.get()) bg->color = valid ? _validColor : _invalidColor;
  }
  if (_isUseValidateText && _inValidWarningText) {
    if (Engine::GameObject* warning = _inValidWarningObj.get()) warning->SetActive(!valid);
  }
  // Runs last, so a callback finds the flag and the display already updated.
  const std::function<void()>& callback = valid ? _validCallback : _inValidCallback;
  if (callback) callback();
}

void InputFieldValidation::OnSelect() {
  shownInvalid_ = false;
  Engine::Image* bg = _bgImg.get();
  // Only the invalid colour is replaced, so a background that was given some other colour keeps
  // it.
  if (bg && bg->color == _invalidColor) bg->color = _validColor;
  if (_inValidWarningText) {
    if (Engine::GameObject* warning = _inValidWarningObj.get()) warning->SetActive(false);
  }
}

}  // namespace Velmo::App
