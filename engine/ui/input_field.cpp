#include "engine/ui/input_field.h"

namespace Velmo::Engine {

namespace {

// Next code point of well-formed UTF-8; an ill-formed byte is taken as one
// character of its own so that typing never stalls on it.
char32_t Next(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  if (i + len > s.size()) len = 1;
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return c;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char32_t c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

size_t InputField::CharCount(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size(); ++n) Next(utf8, i);
  return n;
}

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
    Append(text_, c);
    Show();
    onValueChanged.Invoke(text_);
  }
  return true;
}

bool InputField::Backspace() {
  if (!isActiveAndEnabled() || !IsInteractable() || text_.empty()) return false;
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  text_.erase(cut);
  Show();
  onValueChanged.Invoke(text_);
  return true;
}

void InputField::EndEdit() {
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = text_;
}

}  // namespace Velmo::Engine
