/*
 * Compares header names without regard to case, checks names and values, and merges repeated
 * response headers. The map's ordering and HeaderNamesEqual both fold through FoldCase, so they
 * agree on which names are the same.
 */
#include "engine/net/http_header_map.h"

#include <algorithm>
#include <cstddef>

namespace Velmo::Engine {
namespace {

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsTokenChar(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  // Setting bit 0x20 turns 'A' into 'a'. The neighbours '@' and '[' become '`' and '{', just
  // outside the range.
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
  switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~': return true;
    default: return false;
  }
}

}  // namespace

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return FoldCase(x) < FoldCase(y); });
}

bool HeaderNamesEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

bool IsValidHeaderName(std::string_view name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

bool IsValidHeaderValue(std::string_view value) {
  // The explicit length of 3 keeps the NUL in the set; without it the text would end before it.
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void AddResponseHeader(HttpHeaderMap& headers, std::string_view name, std::string_view value) {
  auto it = headers.find(name);
  if (it == headers.end()) {
    headers.emplace(std::string(name), std::string(value));
    return;
  }
  // "a" followed by "b" becomes "a, b".
  it->second.append(", ");
  it->second.append(value);
}

}  // namespace Velmo::Engine
