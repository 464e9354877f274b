#include "framework/util/utf_text.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace Velmo::Util {
namespace {

std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Length of the well-formed UTF-8 sequence at the start of s, or, when it is
// ill-formed, minus the length of its maximal subpart (the longest prefix
// that could still have begun a valid sequence; at least 1).
int SequenceAt(std::span<const uint8_t> s) {
  const uint8_t lead = s[0];
  if (lead < 0x80) return 1;
  int length = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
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
    if (static_cast<size_t>(i) >= s.size()) return -i;
    const uint8_t c = s[static_cast<size_t>(i)];
    const uint8_t lo = i == 1 ? low : 0x80;
    const uint8_t hi = i == 1 ? high : 0xBF;
    if (c < lo || c > hi) return -i;
  }
  return length;
}

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

}  // namespace

std::string UtfText::DecodeUtf8(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  size_t i = 0;
  size_t cleanFrom = 0;  // start of the valid run not yet copied
  while (i < bytes.size()) {
    // Save files and bodies are mostly ASCII: skip such runs a word at a time.
    while (i + 8 <= bytes.size()) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i < bytes.size() && bytes[i] < 0x80) {
      ++i;
      continue;
    }
    if (i >= bytes.size()) break;
    const int n = SequenceAt(bytes.subspan(i));
    if (n > 0) {
      i += static_cast<size_t>(n);
      continue;
    }
    text.append(AsText(bytes.subspan(cleanFrom, i - cleanFrom)));
    text.append(kReplacement);
    i += static_cast<size_t>(-n);
    cleanFrom = i;
  }
  text.append(AsText(bytes.subspan(cleanFrom)));
  return text;
}

std::string UtfText::DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
  auto unitAt = [&](size_t i) -> char32_t {
    return bigEndian ? (char32_t{bytes[i]} << 8) | bytes[i + 1] : (char32_t{bytes[i + 1]} << 8) | bytes[i];
  };
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i + 1 < bytes.size()) {
    const char32_t unit = unitAt(i);
    i += 2;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
      const char32_t low = unitAt(i);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        i += 2;
        AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        continue;
      }
    }
    // A surrogate left here is unpaired; AppendUtf8 writes it as U+FFFD.
    AppendUtf8(out, unit);
  }
  if (i < bytes.size()) out.append(kReplacement);
  return out;
}

std::string UtfText::DecodeMarkedText(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) return DecodeUtf8(bytes.subspan(3));
  if (StartsWith(bytes, {0xFF, 0xFE})) return DecodeUtf16(bytes.subspan(2), false);
  if (StartsWith(bytes, {0xFE, 0xFF})) return DecodeUtf16(bytes.subspan(2), true);
  return DecodeUtf8(bytes);
}

void UtfText::AppendUtf8(std::string& out, char32_t codePoint) {
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    out.append(kReplacement);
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

}  // namespace Velmo::Util
