/*
 * Prepares a player's text with BreakTags and puts it in place of a tag with ReplaceAll, both in
 * one pass over their input.
 */
#include "pages/home/widgets/literal_text.h"

namespace Velmo::Pages::Home::LiteralText {

namespace {
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
}  // namespace

std::string BreakTags(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char c : value) {
    out += c;
    if (c == '<') out += kZeroWidthSpace;
  }
  return out;
}

std::string ReplaceAll(std::string_view text, std::string_view tag, std::string_view value) {
  // An empty tag would be found at the same position again and again, and the loop would not end.
  if (tag.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  for (size_t at = text.find(tag); at != std::string_view::npos; at = text.find(tag, from)) {
    out.append(text.substr(from, at - from));
    out.append(value);
    from = at + tag.size();
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace Velmo::Pages::Home::LiteralText
