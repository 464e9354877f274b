// The typewriter reveal of a text: its visible characters appear one by one
// over time while every string handed out keeps its rich-text tags opened
// and closed, so a text component never shows raw tag characters or
// unbalanced markup. A plain object: its owner creates one per text, calls
// StartDisp, then Update once a frame, and shows nowString().
//
// Characters are UTF-8 code points (a byte that is not UTF-8 counts as one).
// A less-than sign with no greater-than sign after it, or a start tag whose
// end tag never comes, stays in the text as visible characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::UI {

class SequencialDispString {
 public:
  static constexpr float kDefaultInterval = 0.04f;

  struct RichText {
    std::string startTag;  // "<color=#ff0000>"
    std::string endTag;    // "</color>"
    int startTagPos = 0;   // first visible character inside the span
    int endTagPos = 0;     // just after the last one
  };

  SequencialDispString() = default;
  SequencialDispString(std::string_view txt, bool supportRichText, float dispInterval);

  // With `supportRichText` the text is taken as it is (tags are revealed
  // character by character like any text); without it the tags are taken
  // out and kept balanced. One instance serves one text.
  void Initialize(std::string_view txt, bool supportRichText, float dispInterval);

  // The reveal runs on the frame clock's game time; the overloads with
  // `now` take the time from the caller.
  void StartDisp();
  void StartDisp(double now);
  const std::string& Update();
  const std::string& Update(double now);
  void ForceDispALL();

  const std::string& nowString() const { return textForRender_; }
  bool isSerifAnimation() const { return isSerifAnimation_; }
  void SetIsSerifAnimation(bool running) { isSerifAnimation_ = running; }
  void SetDispInterval(float dispInterval);
  float GetdispInterval() const { return interval_; }

  const std::string& originalText() const { return originalText_; }
  const std::string& pureText() const { return pureText_; }
  const std::vector<RichText>& richTextTags() const { return richTextTags_; }
  int pureLength() const { return static_cast<int>(charStarts_.size()) - 1; }
  int dispPureTxtCount() const { return dispPureTxtCount_; }
  // The revealed part without the closing tags of spans still open.
  std::string_view nowDispSerif() const {
    return std::string_view(revealed_).substr(0, revealedEnd_[static_cast<size_t>(dispPureTxtCount_)]);
  }
  float timeUntilDisplay() const { return timeUntilDisplay_; }

 private:
  void BuildPureStringFromOriginal();
  void IndexCharacters();

  std::string originalText_;
  std::string pureText_;
  std::vector<RichText> richTextTags_;
  int dispPureTxtCount_ = 0;
  float interval_ = kDefaultInterval;
  float timeUntilDisplay_ = kDefaultInterval;
  std::string textForRender_;
  double timeLineStart_ = 0;
  bool isSerifAnimation_ = false;

  // Byte offset of each visible character in pureText_, and its end.
  std::vector<uint32_t> charStarts_{0};
  // The revealed text with every character shown, start tags and the end
  // tags of closed spans in place, and its length after each character.
  std::string revealed_;
  std::vector<size_t> revealedEnd_{0};
};

}  // namespace Velmo::UI
