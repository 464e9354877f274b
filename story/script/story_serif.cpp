/*
 * Puts names into a story line, splits its markup from its text and reveals the text step by step.
 * StorySerif decodes the line once and keeps the plain characters plus the tag pairs with their
 * positions among them. SerifReveal reads both through a bare pointer, so the line must outlive
 * the reveal and stay unchanged during it.
 */
#include "story/script/story_serif.h"
#include "engine/json/utf8_text.h"

#include <algorithm>

namespace Velmo::Game::Story {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Continues behind the inserted text, so a name that contains the placeholder itself cannot
    // loop forever.
    at += to.size();
  }
}

std::size_t Find(const std::u32string& s, char32_t c, std::size_t from) { return s.find(c, from); }

}  // namespace

std::string ReplaceStoryNames(std::string_view text, std::string_view firstName, std::string_view lastName) {
  std::string out(text);
  ReplaceAll(out, "[:firstName]", firstName);
  ReplaceAll(out, "[:lastName]", lastName);
  ReplaceAll(out, "[:fullName]", std::string(lastName) + std::string(firstName));
  return out;
}

// Both by the engine's one UTF-8 rule: an ill-formed part reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Engine::Json::Utf8Char c = Engine::Json::DecodeUtf8At(text);
    out.push_back(c.codePoint);
    text.remove_prefix(c.length);
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) Engine::Json::AppendUtf8(out, c);
  return out;
}

StorySerif::StorySerif(std::string_view serifWithTags) : _serif(serifWithTags), _withTags(DecodeUtf8(serifWithTags)) {
  buildPureStringFromOriginal();
}

void StorySerif::buildPureStringFromOriginal() {
  _tags.clear();
  _pure = _withTags;
  std::size_t p = 0;
  // p stays put after a pair is removed, so a tag directly behind it is found at the same index. A
  // "<" that starts no pair is stepped over and stays in the text.
  while (p < _pure.size()) {
    p = Find(_pure, U'<', p);
    if (p == std::u32string::npos) break;
    const std::size_t c = Find(_pure, U'>', p);
    if (c == std::u32string::npos) {
      ++p;
      continue;
    }
    const std::u32string open = _pure.substr(p, c - p + 1);
    std::u32string name = open.substr(1, open.size() - 2);
    // Cuts attributes off: "<size=20>" looks for "</size>".
    name = name.substr(0, std::min(name.find(U' '), name.find(U'=')));
    const std::u32string close = U"</" + name + U">";
    const std::size_t e = _pure.find(close, c);
    if (name.empty() || name.front() == U'/' || e == std::u32string::npos) {
      ++p;
      continue;
    }
    // The closing tag goes first, as erasing the opening one would shift e. For "a<b>bc</b>d", p
    // is 1 and e is 6, which gives the range 1 to 3 in "abcd".
    _pure.erase(e, close.size());
    _pure.erase(p, open.size());
    const int start = static_cast<int>(p);
    const int end = static_cast<int>(e - open.size());
    // Earlier pairs were measured while this pair's tags were still in the text. In
    // "<i>a<b>c</b></i>" the end of "<i>" is first 9, then 6 without "<b>", then 2 without "</b>".
    for (RichText& earlier : _tags) {
      if (earlier.endTagPos > start) earlier.endTagPos -= static_cast<int>(open.size());
      if (earlier.endTagPos > end) earlier.endTagPos -= static_cast<int>(close.size());
    }
    _tags.push_back({open, close, start, end});
  }
  std::erase_if(_tags, [](const RichText& t) { return t.startTagPos >= t.endTagPos; });
}

void SerifReveal::Reset(const StorySerif* serif) {
  _serif = serif;
  _now.clear();
  _count = 0;
  _shown.clear();
}

const std::string& SerifReveal::RevealTo(std::size_t target) {
  if (!_serif) return _shown;
  target = std::min(target, _serif->_pure.size());
  // The reveal only moves forward; going back takes a Reset.
  if (_count >= target) return _shown;
  std::u32string tail;
  while (_count < target) {
    const int k = static_cast<int>(_count);
    std::u32string opening;
    std::u32string closing;
    for (const RichText& tag : _serif->_tags) {
      if (tag.startTagPos > k) continue;
      if (tag.startTagPos == k) opening += tag.startTag;
      if (tag.endTagPos == k) {
        closing.insert(0, tag.endTag);
      } else if (static_cast<std::size_t>(k) + 1 == target && k < tag.endTagPos) {
        // Closers for the last revealed character go into the tail, not into _now, so the next
        // call continues inside the open tag. With "<b>" over 1 to 3 of "abcd", target 2 shows
        // "a<b>b</b>" and target 3 shows "a<b>bc</b>". Inserting at the front closes later tags
        // first.
        tail.insert(0, tag.endTag);
      }
    }
    // Closers come before openers, so a tag ending here does not enclose one that starts here.
    _now += closing;
    _now += opening;
    _now.push_back(_serif->_pure[_count]);
    ++_count;
  }
  _shown = EncodeUtf8(_now + tail);
  return _shown;
}

}  // namespace Velmo::Game::Story
