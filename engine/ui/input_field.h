// A one-line text input: the text, a character limit, a content type and a
// chain of per-character validators, with value-changed and end-edit
// events. Typing goes through Type (from a test, the driver or the
// command-line client), which filters each character as a keyboard would;
// SetText is the program setting the text and applies no filter.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Velmo::Engine {

enum class InputContentType {
  Standard = 0,
  Autocorrected = 1,
  IntegerNumber = 2,
  DecimalNumber = 3,
  Alphanumeric = 4,
  Name = 5,
  EmailAddress = 6,
  Password = 7,
  Pin = 8,
  Custom = 9,
};
BOOST_DESCRIBE_ENUM(InputContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name,
                    EmailAddress, Password, Pin, Custom)

class InputField : public ComponentBase<InputField, Selectable> {
 public:
  // Gets the text so far, the insert position and the typed character;
  // gives the character to insert, or 0 to refuse it.
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

  int characterLimit = 0;  // 0: no limit
  InputContentType contentType = InputContentType::Standard;
  Handle<Text> textComponent;
  Handle<Text> placeholder;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  // Raised each time the field is selected (a click on it, or Select).
  UIEvent<> onSelect;

  const std::string& text() const { return text_; }
  // Raises onValueChanged when the text changes.
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  // Validators run in the order added; the first that refuses stops.
  void AddValidator(Validator v) { validators_.push_back(std::move(v)); }
  void ClearValidators() { validators_.clear(); }

  // Typing: each character passes the content type, the validators and the
  // limit; onValueChanged is raised for every character taken. False when
  // the field cannot take input (not interactable or not active).
  bool Type(std::string_view typed);
  // Typing over the whole text, as a person who selects all and types:
  // the selection goes with the first character taken (one onValueChanged
  // for the two), and typing nothing that the field takes leaves it empty.
  // False as for Type.
  bool TypeOver(std::string_view typed);
  // Deletes the last character, as the back-space key.
  bool Backspace();
  void Select();
  bool isFocused() const { return focused_; }
  // Ends editing: onEndEdit with the text.
  void EndEdit();

  // Characters (code points) of the text.
  static size_t CharCount(std::string_view utf8);

  void RemapReferences(const ReferenceMap& map) override {
    Selectable::RemapReferences(map);
    textComponent.Remap(map);
    placeholder.Remap(map);
  }

 private:
  void Show();
  bool TypeAllowed(char32_t c) const;

  std::string text_;
  std::vector<Validator> validators_;
  bool focused_ = false;
};

}  // namespace Velmo::Engine
