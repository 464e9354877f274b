/*
 * Checks the scheme of an address before recording it as opened, and percent-escapes text for use
 * in addresses. Both public escapers run through Escape and differ in the characters they let
 * through.
 */
#include "engine/web/system_opener.h"

#include <cctype>

namespace Velmo::Engine {

namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// With `keepEscapes`, a "%" that already starts an escape ("%2F") is kept, so
// an escaped address is not escaped twice; a stray "%" is escaped.
std::string Escape(std::string_view s, std::string_view keep, bool keepEscapes) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char ch = s[i];
    const auto c = static_cast<unsigned char>(ch);
    // Both digits must lie inside the text: "%2F" has size 3 and passes at i = 0, while the "%" of
    // "100%" has nothing after it and becomes "%25".
    const bool escapeAlready = keepEscapes && ch == '%' && i + 2 < s.size() &&
                               std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
                               std::isxdigit(static_cast<unsigned char>(s[i + 2]));
    if (Unreserved(c) || escapeAlready || keep.find(ch) != std::string_view::npos) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      // High four bits first: a space, 0x20, gives "%20". A character of several UTF-8 bytes gives
      // one escape per byte.
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

}  // namespace

bool SystemOpener::OpenURL(std::string_view url) {
  if (!HasScheme(url, "http") && !HasScheme(url, "https")) return false;
  State().urls.emplace_back(url);
  return true;
}

bool SystemOpener::OpenMail(std::string_view mailtoAddress) {
  if (!HasScheme(mailtoAddress, "mailto")) return false;
  State().mails.emplace_back(mailtoAddress);
  return true;
}

std::string UriEscape::EscapeDataString(std::string_view value) { return Escape(value, "", false); }

std::string UriEscape::EscapeUriString(std::string_view uri) { return Escape(uri, ":/?#[]@!$&'()*+,;=", true); }

}  // namespace Velmo::Engine
