/*
 * Checks, decodes, counts, repairs and encodes UTF-8 text. Utf8SequenceAt holds the byte rules,
 * and decoding, counting, validation and repair all rely on it, so they cut ill-formed text at the
 * same places. AppendUtf8 goes the other way, from code point to bytes, and does not use it. The
 * functions share no state.
 */
#include "engine/json/utf8_text.h"

#include <cstdint>
#include <cstring>

namespace Velmo::Engine::Json {

int Utf8SequenceAt(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  int length = 0;
  // These bounds apply to the second byte alone; later ones use the full 0x80 to 0xBF. With ED A0
  // the second byte is above 0x9F, so the result is -1 and A0 is then judged as a new lead.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Text cut off in mid-sequence is ill-formed too: E2 82 at the end gives -2, so both bytes
    // become one replacement.
    if (at >= text.size()) return -i;
    const std::uint8_t c = byte(at);
    if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF)) return -i;
  }
  return length;
}

Utf8Char DecodeUtf8At(std::string_view text) {
  const int n = Utf8SequenceAt(text);
  if (n < 0) return {0xFFFD, static_cast<std::size_t>(-n)};
  const auto byte = [&](int i) {
    return static_cast<char32_t>(static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
  };
  static constexpr char32_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // For E2 82 AC the lead leaves 2, then the loop makes 0x82 and 0x20AC. Since n is 1 to 4 here,
  // entry 0 of the table is not used.
  char32_t codePoint = byte(0) & kLeadBits[n];
  for (int i = 1; i < n; ++i) codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  return {codePoint, static_cast<std::size_t>(n)};
}

std::size_t Utf8CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) i += DecodeUtf8At(text.substr(i)).length;
  return count;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    out.append(kReplacementCharacter);
  } else if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

namespace {

// Position of the first byte of an ill-formed sequence, or the size.
std::size_t FirstInvalid(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Texts are mostly ASCII: skip such runs a word at a time.
    while (i + 8 <= text.size()) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, sizeof word);
      // The mask tests the top bit of eight bytes at once, whatever the byte order. A hit leaves
      // the fast loop for the sequence check, which steps over one character before the fast loop
      // is tried again.
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= text.size()) break;
    const int n = Utf8SequenceAt(text.substr(i));
    if (n < 0) return i;
    i += static_cast<std::size_t>(n);
  }
  return text.size();
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return FirstInvalid(text) == text.size(); }

void AppendValidUtf8(std::string& out, std::string_view text) {
  std::size_t bad = FirstInvalid(text);
  while (bad < text.size()) {
    out.append(text.data(), bad);
    out.append(kReplacementCharacter);
    // At least one byte beyond the valid part is dropped, so the loop ends. For 61 FF 62, bad is
    // 1, two bytes go and 62 is scanned next.
    text.remove_prefix(bad + static_cast<std::size_t>(-Utf8SequenceAt(text.substr(bad))));
    bad = FirstInvalid(text);
  }
  out.append(text);
}

}  // namespace Velmo::Engine::Json
