// Putting a player's own text (a first name, a nickname) into a text that
// the widgets read as rich text: the value goes in as it is, once, and its
// own "<" can never open a tag.
#pragma once

#include <string>
#include <string_view>

namespace Velmo::Pages::Home::LiteralText {

// The value with a zero-width space after every "<", so that no tag of the
// value is read as one while it shows the same characters.
std::string BreakTags(std::string_view value);

// Every `tag` of `text` replaced by `value`, left to right; the text put in
// is never searched again, so a value that holds the tag stays as it is.
std::string ReplaceAll(std::string_view text, std::string_view tag, std::string_view value);

}  // namespace Velmo::Pages::Home::LiteralText
