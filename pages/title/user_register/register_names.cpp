#include "pages/title/user_register/register_names.h"

#include <cstddef>
#include <cstdlib>

#include "engine/json/utf8_text.h"

namespace Velmo::Pages::Title {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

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
  for (char c : typed)
    if (c != '\n') cleaned.push_back(c);
  return cleaned;
}

bool IsRegistrableName(std::string_view cleaned) {
  if (cleaned.empty()) return false;
  for (std::size_t i = 0; i < cleaned.size(); ++i) {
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
    // By the engine's one UTF-8 rule; an ill-formed part is one unit, the
    // U+FFFD it reads as.
    const int sequence = Engine::Json::Utf8SequenceAt(text.substr(at));
    const int needed = sequence == 4 ? 2 : 1;
    if (units + needed > maxUnits) break;
    units += needed;
    at += static_cast<std::size_t>(std::abs(sequence));
  }
  return std::string(text.substr(0, at));
}

}  // namespace Velmo::Pages::Title
