#include "ui/sequencial_disp_string.h"

#include <algorithm>
#include <numeric>

#include "engine/core/runtime.h"

namespace Velmo::UI {

namespace {

// Bytes of the UTF-8 character at `i`; a byte that starts none counts alone.
size_t CharLength(std::string_view s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
  }
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

double FrameClock() { return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().time().time : 0.0; }

}  // namespace

SequencialDispString::SequencialDispString(std::string_view txt, bool supportRichText, float dispInterval) {
  Initialize(txt, supportRichText, dispInterval);
}

void SequencialDispString::Initialize(std::string_view txt, bool supportRichText, float dispInterval) {
  originalText_ = std::string(txt);
  textForRender_.clear();
  // A new text starts its reveal from the first character.
  dispPureTxtCount_ = 0;
  richTextTags_.clear();
  if (supportRichText) {
    pureText_ = originalText_;
  } else {
    BuildPureStringFromOriginal();
  }
  IndexCharacters();
  SetDispInterval(dispInterval);
}

void SequencialDispString::BuildPureStringFromOriginal() {
  // Positions are bytes here; IndexCharacters turns them into characters.
  pureText_ = originalText_;
  size_t position = 0;
  while (position < pureText_.size()) {
    const size_t open = pureText_.find('<', position);
    if (open == std::string::npos) break;
    const size_t close = pureText_.find('>', open);
    if (close == std::string::npos) break;  // no tag can close after here
    const size_t startLength = close - open + 1;
    std::string startTag = pureText_.substr(open, startLength);
    const size_t nameEnd = startTag.find_first_of(" =", 1);
    const std::string name = startTag.substr(1, (nameEnd == std::string::npos ? startTag.size() - 1 : nameEnd) - 1);
    std::string endTag = "</" + name + ">";
    const size_t endPos = pureText_.find(endTag, close + 1);
    if (endPos != std::string::npos) {
      pureText_.erase(endPos, endTag.size());
      pureText_.erase(open, startLength);
      const int start = static_cast<int>(open);
      const int end = static_cast<int>(endPos - startLength);
      for (RichText& earlier : richTextTags_) {
        if (earlier.endTagPos > start) {
          earlier.endTagPos -= static_cast<int>(startLength);
          if (earlier.endTagPos > end) earlier.endTagPos -= static_cast<int>(endTag.size());
        }
      }
      richTextTags_.push_back({std::move(startTag), std::move(endTag), start, end});
      position = open;  // the characters moved left: scan here again
      continue;
    }
    position = open + 1;
  }
  std::erase_if(richTextTags_, [](const RichText& r) { return r.startTagPos >= r.endTagPos; });
}

void SequencialDispString::IndexCharacters() {
  charStarts_.clear();
  for (size_t i = 0; i < pureText_.size(); i += CharLength(pureText_, i))
    charStarts_.push_back(static_cast<uint32_t>(i));
  charStarts_.push_back(static_cast<uint32_t>(pureText_.size()));
  const int length = pureLength();

  // Byte positions to character positions (a position inside a character,
  // where a tag split one, goes to the next character).
  auto toChar = [&](int byte) {
    return static_cast<int>(std::lower_bound(charStarts_.begin(), charStarts_.end(), static_cast<uint32_t>(byte)) -
                            charStarts_.begin());
  };
  if (!richTextTags_.empty() && length != static_cast<int>(pureText_.size())) {
    for (RichText& r : richTextTags_) {
      r.startTagPos = toChar(r.startTagPos);
      r.endTagPos = toChar(r.endTagPos);
    }
    std::erase_if(richTextTags_, [](const RichText& r) { return r.startTagPos >= r.endTagPos; });
  }

  // The revealed text grows by appending, before each character, the end
  // tags of the spans that end there (innermost first) and the start tags
  // of those that begin there: what it holds after k characters is the
  // first revealedEnd_[k] bytes of one string, built here once.
  std::vector<size_t> byEnd(richTextTags_.size()), byStart(richTextTags_.size());
  std::iota(byEnd.begin(), byEnd.end(), size_t{0});
  std::iota(byStart.begin(), byStart.end(), size_t{0});
  std::stable_sort(byEnd.begin(), byEnd.end(), [&](size_t a, size_t b) {
    const int ea = richTextTags_[a].endTagPos, eb = richTextTags_[b].endTagPos;
    return ea != eb ? ea < eb : a > b;  // ends at one place: the later span first
  });
  std::stable_sort(byStart.begin(), byStart.end(),
                   [&](size_t a, size_t b) { return richTextTags_[a].startTagPos < richTextTags_[b].startTagPos; });
  revealed_.clear();
  revealedEnd_.assign(static_cast<size_t>(length) + 1, 0);
  size_t e = 0, s = 0;
  for (int c = 0; c < length; ++c) {
    for (; e < byEnd.size() && richTextTags_[byEnd[e]].endTagPos <= c; ++e)
      if (richTextTags_[byEnd[e]].endTagPos == c) revealed_ += richTextTags_[byEnd[e]].endTag;
    for (; s < byStart.size() && richTextTags_[byStart[s]].startTagPos <= c; ++s)
      if (richTextTags_[byStart[s]].startTagPos == c) revealed_ += richTextTags_[byStart[s]].startTag;
    const auto i = static_cast<size_t>(c);
    revealed_.append(pureText_, charStarts_[i], charStarts_[i + 1] - charStarts_[i]);
    revealedEnd_[i + 1] = revealed_.size();
  }
}

void SequencialDispString::SetDispInterval(float dispInterval) {
  interval_ = dispInterval;
  timeUntilDisplay_ = static_cast<float>(pureLength()) * dispInterval;
}

void SequencialDispString::StartDisp() { StartDisp(FrameClock()); }

void SequencialDispString::StartDisp(double now) {
  textForRender_.clear();
  dispPureTxtCount_ = 0;
  timeLineStart_ = now;
  isSerifAnimation_ = true;
  if (!(timeUntilDisplay_ > 0)) {
    isSerifAnimation_ = false;
    textForRender_ = originalText_;
  }
}

const std::string& SequencialDispString::Update() { return Update(FrameClock()); }

const std::string& SequencialDispString::Update(double now) {
  if (!isSerifAnimation_) return textForRender_;
  const int length = pureLength();
  // An interval set to zero or less while running ends the reveal.
  float progress = timeUntilDisplay_ > 0 ? static_cast<float>(now - timeLineStart_) / timeUntilDisplay_ : 1.0f;
  if (!(progress > 0)) progress = 0;
  if (progress > 1) progress = 1;
  const int target = static_cast<int>(static_cast<float>(length) * progress);
  if (dispPureTxtCount_ < target) {
    dispPureTxtCount_ = target;
    textForRender_.assign(revealed_, 0, revealedEnd_[static_cast<size_t>(target)]);
    // Spans still open after the last character, innermost first.
    const int last = target - 1;
    for (auto it = richTextTags_.rbegin(); it != richTextTags_.rend(); ++it)
      if (it->startTagPos <= last && it->endTagPos > last) textForRender_ += it->endTag;
  }
  if (target >= length) isSerifAnimation_ = false;
  return textForRender_;
}

void SequencialDispString::ForceDispALL() {
  isSerifAnimation_ = false;
  textForRender_ = originalText_;
}

}  // namespace Velmo::UI
