/*
 * Prepares a typed UTF-8 name: trims it, decides whether it may be registered, and cuts text to a
 * length limit without splitting a character. CleanName has to come first, because
 * IsRegistrableName refuses line breaks that cleaning would have removed.
 */
#include "pages/title/register_names.h"

#include <algorithm>
#include <cstddef>

namespace Velmo::Title {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  // Tested from the largest lead down, so 0xE3 gives 3; ASCII and continuation bytes fall through
  // to 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The ideographic space is the white space a Japanese keyboard types.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

}  // namespace

std::string CleanName(std::string_view typed) {
  for (;;) {
    if (!typed.empty() && IsSpace(typed.front())) {
      typed.remove_prefix(1);
    } else if (typed.starts_with(kIdeographicSpace)) {
      typed.remove_prefix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  for (;;) {
    if (!typed.empty() && IsSpace(typed.back())) {
      typed.remove_suffix(1);
    } else if (typed.ends_with(kIdeographicSpace)) {
      typed.remove_suffix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  std::string cleaned;
  cleaned.reserve(typed.size());
  // Line feeds inside the name are dropped, so A, line feed, B becomes AB; an inner tab is kept,
  // and IsRegistrableName then refuses it.
  for (char c : typed)
    if (c != '\n') cleaned.push_back(c);
  return cleaned;
}

bool IsRegistrableName(std::string_view cleaned) {
  if (cleaned.empty()) return false;
  for (std::size_t i = 0; i < cleaned.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and wrongly count as below 0x20.
    const auto c = static_cast<unsigned char>(cleaned[i]);
    if (c < 0x20 || c == 0x7F) return false;
    // U+0080 to U+009F are written C2 80 to C2 9F.
    if (c == 0xC2 && i + 1 < cleaned.size() && static_cast<unsigned char>(cleaned[i + 1]) <= 0x9F) return false;
  }
  return true;
}

std::string CutToUnits(std::string_view text, int maxUnits) {
  std::size_t at = 0;
  int units = 0;
  while (at < text.size()) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    // A four-byte sequence counts as two units, as in UTF-16. With a limit of 2, A followed by an
    // emoji gives just A, since 1 + 2 exceeds 2.
    const int needed = length == 4 ? 2 : 1;
    if (units + needed > maxUnits) break;
    units += needed;
    at = std::min(text.size(), at + length);
  }
  return std::string(text.substr(0, at));
}

}  // namespace Velmo::Title
