/*
 * Keeps the addresses asked for in one list shared by the whole process, and provides the
 * percent-encoding that callers apply first.
 */
#include "engine/web/url_opener.h"

#include <cstring>

namespace Velmo::Engine {

namespace {

std::vector<std::string>& Record() {
  static std::vector<std::string> opened;
  return opened;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IsUriCharacter(char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // strchr also matches the terminating zero, so a zero byte is ruled out first and gets escaped.
  return c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

}  // namespace

void UrlOpener::Open(std::string_view url) { Record().emplace_back(url); }

const std::vector<std::string>& UrlOpener::Opened() { return Record(); }

void UrlOpener::Clear() { Record().clear(); }

std::string EscapeUriString(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(url.size());
  for (size_t i = 0; i < url.size(); ++i) {
    const char c = url[i];
    // Both hex digits must be present for a "%" to stay: "%2F" is kept, while "100%" becomes
    // "100%25".
    const bool escapeAlready = c == '%' && i + 2 < url.size() && IsHexDigit(url[i + 1]) && IsHexDigit(url[i + 2]);
    if (IsUriCharacter(c) || escapeAlready) {
      out.push_back(c);
      continue;
    }
    // Through unsigned char, a byte above 0x7F cannot give a negative table index: 0xC3 becomes
    // "%C3".
    const auto byte = static_cast<unsigned char>(c);
    out.push_back('%');
    out.push_back(kHex[byte >> 4]);
    out.push_back(kHex[byte & 0xF]);
  }
  return out;
}

}  // namespace Velmo::Engine
