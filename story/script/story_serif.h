// The line of a text step: the player's names put in, the markup tags split
// off so the line can be revealed one character at a time while the shown
// part stays well-formed markup (every tag opened so far is closed at the
// end of the shown part, innermost first).
//
// Positions count characters (code points) of the line without its tags.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Game::Story {

// One tag pair of a line: "<b>" ... "</b>" around the characters
// [startTagPos, endTagPos) of the line without tags.
struct RichText {
  std::u32string startTag;
  std::u32string endTag;
  int startTagPos = 0;
  int endTagPos = 0;
};

// "[:firstName]", "[:lastName]", then "[:fullName]" (last name directly
// followed by the first name), each replaced everywhere in that order.
std::string ReplaceStoryNames(std::string_view text, std::string_view firstName, std::string_view lastName);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

class StorySerif {
 public:
  StorySerif() = default;
  explicit StorySerif(std::string_view serifWithTags);

  const std::string& serif() const { return _serif; }
  // Length of the line with its tags, in characters (sets the reveal time).
  std::size_t lengthWithTags() const { return _withTags.size(); }
  std::size_t pureLength() const { return _pure.size(); }
  std::string pure() const { return EncodeUtf8(_pure); }
  const std::vector<RichText>& richTextTags() const { return _tags; }

 private:
  friend class SerifReveal;
  void buildPureStringFromOriginal();

  std::string _serif;
  std::u32string _withTags;
  std::u32string _pure;
  std::vector<RichText> _tags;
};

// The reveal of one line: Advance(target) reveals up to `target`
// characters and gives the text to show.
class SerifReveal {
 public:
  void Reset(const StorySerif* serif);
  // Reveals characters until `target` are shown (never more than the line
  // has); the shown text closes every tag still open.
  const std::string& RevealTo(std::size_t target);
  std::size_t revealed() const { return _count; }
  bool complete() const { return !_serif || _count >= _serif->_pure.size(); }
  const std::string& shown() const { return _shown; }

 private:
  const StorySerif* _serif = nullptr;
  std::u32string _now;
  std::size_t _count = 0;
  std::string _shown;
};

}  // namespace Velmo::Game::Story
