#include "app/widgets/input_character_checks.h"

#include "engine/ui/component_registry.h"

namespace Velmo::App {

namespace {

Engine::InputField* FieldOrOwn(Engine::Handle<Engine::InputField>& field, Engine::Component& self) {
  if (!field) field = self.gameObject()->GetComponent<Engine::InputField>();
  return field.get();
}

}  // namespace

// Text arrives here as code points: a character beyond the plane is what a
// UTF-16 field would see as a surrogate pair.
bool IsSurrogateCharacter(char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0xFFFF; }

bool IsOutsideHiragana(char32_t c) {
  return c < ValidateFuriganaInputField::kHiraganaFirst || c > ValidateFuriganaInputField::kHiraganaLast;
}

void AvoidEmojiInput::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AvoidEmojiInput>("AvoidEmojiInput")
      .Field("_useEmojiValidation", &AvoidEmojiInput::_useEmojiValidation)
      .Field("_inputFieldBase", &AvoidEmojiInput::_inputFieldBase);
}

void AvoidEmojiInput::Awake() {
  Engine::InputField* field = FieldOrOwn(_inputFieldBase, *this);
  if (!field || !_useEmojiValidation) return;
  _emojiValidatePattern = kEmojiValidatePattern;
  // Added after the field's own checks: a character an earlier check
  // refused stays refused.
  field->AddValidator(
      [](const std::string&, int, char32_t added) -> char32_t { return IsSurrogateCharacter(added) ? 0 : added; });
}

void ValidateFuriganaInputField::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ValidateFuriganaInputField>("ValidateFuriganaInputField")
      .Field("_input", &ValidateFuriganaInputField::_input);
}

void ValidateFuriganaInputField::Awake() {
  Engine::InputField* field = FieldOrOwn(_input, *this);
  if (!field) return;
  field->ClearValidators();
  field->AddValidator(
      [](const std::string&, int, char32_t added) -> char32_t { return IsOutsideHiragana(added) ? 0 : added; });
}

}  // namespace Velmo::App
