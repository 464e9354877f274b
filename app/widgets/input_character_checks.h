// Per-character checks of the app's text fields. `AvoidEmojiInput` refuses
// emoji and every other character beyond the basic multilingual plane
// (what arrives as a UTF-16 surrogate pair, or a stray surrogate half);
// symbols inside the plane pass. `ValidateFuriganaInputField` accepts
// hiragana (U+3040 to U+309F) only: no spaces, katakana, prolonged sound
// mark, Latin letters or digits.
#pragma once

#include "engine/ui/input_field.h"

namespace Velmo::App {

// The characters the two checks refuse: true when refused.
bool IsSurrogateCharacter(char32_t c);
bool IsOutsideHiragana(char32_t c);

class AvoidEmojiInput : public Engine::ComponentBase<AvoidEmojiInput> {
 public:
  static constexpr const char* kEmojiValidatePattern = "\\p{Cs}";

  static void RegisterLayoutType();

  bool UseEmojiValidation() const { return _useEmojiValidation; }
  // Only the value at creation counts: the check is installed then.
  void set_UseEmojiValidation(bool value) { _useEmojiValidation = value; }
  const std::string& emojiValidatePattern() const { return _emojiValidatePattern; }

  void RemapReferences(const Engine::ReferenceMap& map) override { _inputFieldBase.Remap(map); }

 protected:
  void Awake() override;

 private:
  bool _useEmojiValidation = true;
  Engine::Handle<Engine::InputField> _inputFieldBase;
  std::string _emojiValidatePattern;
};

class ValidateFuriganaInputField : public Engine::ComponentBase<ValidateFuriganaInputField> {
 public:
  static constexpr char32_t kHiraganaFirst = 0x3040;
  static constexpr char32_t kHiraganaLast = 0x309F;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _input.Remap(map); }

 protected:
  void Awake() override;

 private:
  Engine::Handle<Engine::InputField> _input;
};

}  // namespace Velmo::App
