// What a person reads of a web page, for the headless web view's dump: its
// title and its body text. The page is outside input: any bytes give a
// result, no markup survives, and the text is at most kMaxShownText bytes.
//
// The text: every character outside tags and comments but the title's,
// with the contents of <script> and <style> left out; a block element (p, li, h1 to h6, div,
// section, tr, br, ...) starts a new line; runs of white space are one
// space, lines are trimmed and empty lines dropped; the entities &amp;
// &lt; &gt; &quot; &#39; and &nbsp; are read, any other stays as written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmo::Engine {

struct WebPageText {
  static constexpr std::size_t kMaxShownText = 2000;

  std::string title;  // the <title>'s text, one line
  std::string text;   // the body's lines, joined by "\n"

  static WebPageText Read(std::string_view html);
};

}  // namespace Velmo::Engine
