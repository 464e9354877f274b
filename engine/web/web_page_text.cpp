/*
 * Reduces HTML to a title and lines of body text in one forward pass, without building a tree.
 * Read cuts the input at "<", sends the text between tags through AddText into one of two Lines
 * collectors, and lets the tag names decide where text goes, where a line ends and what is
 * skipped. Entities are decoded after the tags are cut off, so a decoded "<" remains text.
 */
#include "engine/web/web_page_text.h"

#include <array>
#include <cctype>

namespace Velmo::Engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsBlock(std::string_view name) {
  static constexpr std::array<std::string_view, 22> kBlocks = {
      "p",  "br", "li", "ul", "ol", "div", "section", "article", "header", "footer", "h1",
      "h2", "h3", "h4", "h5", "h6", "tr",  "table",   "dt",      "dd",     "hr",     "blockquote"};
  for (std::string_view block : kBlocks)
    if (name == block) return true;
  return false;
}

// Gathers characters into lines: white space runs become one space, a line
// break is asked for by blocks, and nothing past the limit is kept.
class Lines {
 public:
  explicit Lines(std::size_t limit) : limit_(limit) {}
  void Add(std::string_view piece) {
    for (char c : piece) {
      if (IsSpace(c)) {
        // The space is only noted, and written once another character follows; that trims both
        // ends of a line, so " a  b " becomes "a b".
        space_ = !line_.empty();
        continue;
      }
      if (space_) line_.push_back(' ');
      space_ = false;
      line_.push_back(c);
    }
  }
  void Break() {
    if (!line_.empty()) {
      if (!text_.empty()) text_.push_back('\n');
      text_ += line_;
    }
    line_.clear();
    space_ = false;
  }
  std::string Take() {
    Break();
    // With a limit of 2000 and a three-byte letter starting at byte 1999, the cut moves from 2000
    // back to 1999 and the whole letter goes.
    if (text_.size() > limit_) {
      // Cut at a character's start, so a multi-byte letter is never split.
      std::size_t cut = limit_;
      while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
      text_.resize(cut);
      while (!text_.empty() && (text_.back() == ' ' || text_.back() == '\n')) text_.pop_back();
    }
    return std::move(text_);
  }
  // Counts finished lines only: the open line joins them at the next Break, and Take makes the
  // final cut.
  bool Full() const { return text_.size() > limit_; }

 private:
  std::size_t limit_;
  std::string text_, line_;
  bool space_ = false;
};

std::string_view Entity(std::string_view name) {
  if (name == "amp") return "&";
  if (name == "lt") return "<";
  if (name == "gt") return ">";
  if (name == "quot") return "\"";
  if (name == "#39" || name == "apos") return "'";
  if (name == "nbsp") return " ";
  return {};
}

// Adds text with its entities read.
void AddText(Lines& lines, std::string_view text) {
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    lines.Add(text.substr(0, amp));
    if (amp == std::string_view::npos) return;
    text.remove_prefix(amp);
    const std::size_t semi = text.find(';');
    // The ";" may stand at most six bytes after the "&", enough for every name Entity knows. In
    // "&quot;" it stands at 5, and the name is the four characters between.
    const std::string_view value = semi != std::string_view::npos && semi <= 6 ? Entity(text.substr(1, semi - 1)) : "";
    if (value.empty()) {
      // An unknown entity gives up just its "&" here; the rest is read on as text, so it comes out
      // as written.
      lines.Add("&");
      text.remove_prefix(1);
    } else {
      lines.Add(value);
      text.remove_prefix(semi + 1);
    }
  }
}

// The tag's name, lower case, without "/" and attributes.
std::string TagName(std::string_view tag, bool& closing) {
  closing = !tag.empty() && tag.front() == '/';
  if (closing) tag.remove_prefix(1);
  std::size_t end = 0;
  while (end < tag.size() && !IsSpace(tag[end]) && tag[end] != '/' && tag[end] != '>') ++end;
  return Lower(tag.substr(0, end));
}

}  // namespace

WebPageText WebPageText::Read(std::string_view html) {
  WebPageText page;
  Lines body(kMaxShownText), title(kMaxShownText);
  bool inTitle = false;
  std::string skipUntil;  // the closing tag that ends a left-out part
  std::size_t at = 0;
  while (at < html.size() && !body.Full()) {
    const std::size_t open = html.find('<', at);
    const std::string_view text = html.substr(at, open == std::string_view::npos ? open : open - at);
    if (skipUntil.empty()) AddText(inTitle ? title : body, text);
    if (open == std::string_view::npos) break;
    if (html.compare(open, 4, "<!--") == 0) {
      const std::size_t end = html.find("-->", open + 4);
      // An unclosed comment takes the rest of the page with it, as does an unclosed tag below.
      at = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    const std::size_t close = html.find('>', open + 1);
    const std::string_view tag = html.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    at = close == std::string_view::npos ? html.size() : close + 1;
    bool closing = false;
    const std::string name = TagName(tag, closing);
    if (!skipUntil.empty()) {
      // While a part is skipped, other tags have no effect: a title or block tag inside a script
      // neither starts a title nor breaks a line.
      if (closing && name == skipUntil) skipUntil.clear();
      continue;
    }
    if (name == "title") {
      inTitle = !closing;
    } else if (!closing && (name == "script" || name == "style")) {
      skipUntil = name;
    } else if (IsBlock(name)) {
      body.Break();
    }
  }
  page.title = title.Take();
  for (char& c : page.title)
    if (c == '\n') c = ' ';
  page.text = body.Take();
  return page;
}

}  // namespace Velmo::Engine
