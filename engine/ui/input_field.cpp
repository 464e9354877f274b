#include "engine/ui/input_field.h"
#include "engine/ui/input_shown_text.h"

#include "engine/json/utf8_text.h"

namespace Velmo::Engine {

namespace {

// Typed text is read and written by the one UTF-8 rule of the client: an
// ill-formed byte run is one U+FFFD, so typing never stalls on it and what
// the field holds is always well-formed.
char32_t Next(std::string_view s, size_t& i) {
  const Json::Utf8Char c = Json::DecodeUtf8At(s.substr(i));
  i += c.length;
  return c.codePoint;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char32_t c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

size_t InputField::CharCount(std::string_view utf8) { return Json::Utf8CharCount(utf8); }

void InputField::SetText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string value) {
  text_ = std::move(value);
  Show();
}

bool InputField::TypeAllowed(char32_t c) const {
  const size_t count = CharCount(text_);
  switch (contentType) {
    case InputContentType::IntegerNumber: return IsDigit(c) || (c == '-' && count == 0);
    case InputContentType::DecimalNumber:
      return IsDigit(c) || (c == '-' && count == 0) || (c == '.' && text_.find('.') == std::string::npos);
    case InputContentType::Alphanumeric: return IsAlnum(c);
    case InputContentType::Pin: return IsDigit(c);
    default: return c != '\n' && c != '\r';  // one line
  }
}

bool InputField::Type(std::string_view typed) {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  focused_ = true;
  for (size_t i = 0; i < typed.size();) {
    char32_t c = Next(typed, i);
    if (characterLimit > 0 && CharCount(text_) >= static_cast<size_t>(characterLimit)) break;
    if (!TypeAllowed(c)) continue;
    const int index = static_cast<int>(CharCount(text_));
    for (const Validator& v : validators_) {
      if (!v || c == 0) continue;
      c = v(text_, index, c);
    }
    if (c == 0) continue;
    Json::AppendUtf8(text_, c);
    Show();
    onValueChanged.Invoke(text_);
  }
  return true;
}

bool InputField::TypeOver(std::string_view typed) {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  const std::string before = text_;
  // The selection is replaced without a change of its own: the first
  // character taken reports the new text.
  text_.clear();
  Type(typed);
  if (text_.empty() && !before.empty()) {
    Show();
    onValueChanged.Invoke(text_);
  }
  return true;
}

bool InputField::Backspace() {
  if (!isActiveAndEnabled() || !IsInteractable() || text_.empty()) return false;
  // The last character by the same rule (a text set from outside may hold
  // ill-formed bytes).
  size_t cut = 0;
  for (size_t i = 0; i < text_.size(); Next(text_, i)) cut = i;
  text_.erase(cut);
  Show();
  onValueChanged.Invoke(text_);
  return true;
}

void InputField::Select() {
  focused_ = true;
  onSelect.Invoke();
}

void InputField::EndEdit() {
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = ShownInputText(*this);
}

std::string ShownInputText(const InputField& field) {
  // A password never shows: one "*" stands for each character.
  if (field.contentType == InputContentType::Password) return std::string(InputField::CharCount(field.text()), '*');
  return field.text();
}

}  // namespace Velmo::Engine
