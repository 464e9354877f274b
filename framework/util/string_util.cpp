#include "framework/util/string_util.h"

#include <algorithm>
#include <charconv>

#include "framework/util/utf_text.h"

namespace Velmo::Util {
namespace {

// The white space the platform's number parser skips around a number.
constexpr bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view TrimNumberSpace(std::string_view s) {
  size_t begin = 0;
  size_t end = s.size();
  while (begin < end && IsNumberSpace(s[begin])) ++begin;
  while (end > begin && IsNumberSpace(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

// Optional sign then digits only. std::from_chars alone would take neither
// a "+" nor reject "+-1", so the sign is settled here first.
template <class T>
std::optional<T> ParseIntegral(std::string_view str) {
  std::string_view s = TrimNumberSpace(str);
  if (s.empty()) return std::nullopt;
  if (s.front() == '+') {
    s.remove_prefix(1);
    if (s.empty() || !IsDigit(s.front())) return std::nullopt;
  } else if (s.front() == '-') {
    if (s.size() < 2 || !IsDigit(s[1])) return std::nullopt;
    if constexpr (std::is_unsigned_v<T>) {
      // "-0" is still zero; any other negative number is out of range.
      if (std::all_of(s.begin() + 1, s.end(), [](char c) { return c == '0'; })) return T{0};
      return std::nullopt;
    }
  } else if (!IsDigit(s.front())) {
    return std::nullopt;
  }
  T value{};
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), last, value);
  if (ec != std::errc{} || ptr != last) return std::nullopt;
  return value;
}

// Checks the accepted float form and tells whether "," separators occur,
// so that the common case can go to std::from_chars without a copy.
bool IsFloatForm(std::string_view s, bool& hasGroupSeparators) {
  size_t i = 0;
  const size_t n = s.size();
  hasGroupSeparators = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t mantissaDigits = 0;
  while (i < n) {
    if (IsDigit(s[i])) {
      ++mantissaDigits;
    } else if (s[i] == ',' && mantissaDigits > 0) {
      hasGroupSeparators = true;
    } else {
      break;
    }
    ++i;
  }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) {
      ++mantissaDigits;
      ++i;
    }
  }
  if (mantissaDigits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < n && IsDigit(s[i])) {
      ++exponentDigits;
      ++i;
    }
    if (exponentDigits == 0) return false;
  }
  return i == n;
}

float ParseFloatChars(std::string_view s) {
  // std::from_chars takes "-" but not "+".
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float value = 0;
  const char* last = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), last, value, std::chars_format::general);
  if (ec != std::errc{} || ptr != last) return 0.0f;
  return value;
}

std::string ReplaceAll(std::string_view haystack, std::string_view needle, std::string_view replacement) {
  std::string out;
  if (needle.empty()) return std::string(haystack);
  out.reserve(haystack.size());
  size_t from = 0;
  for (size_t at = haystack.find(needle); at != std::string_view::npos; at = haystack.find(needle, from)) {
    out.append(haystack, from, at - from);
    out.append(replacement);
    from = at + needle.size();
  }
  out.append(haystack, from);
  return out;
}

size_t CountOccurrences(std::string_view haystack, std::string_view needle) {
  if (needle.empty()) return haystack.size() + 1;
  size_t count = 0;
  for (size_t at = haystack.find(needle); at != std::string_view::npos; at = haystack.find(needle, at + needle.size()))
    ++count;
  return count;
}

template <class Piece>
std::vector<Piece> SplitDroppingEmpty(std::string_view text, auto isSeparator) {
  std::vector<Piece> pieces;
  size_t begin = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || isSeparator(text[i])) {
      if (i > begin) pieces.emplace_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  return pieces;
}

}  // namespace

int32_t StringUtil::StringToInt(std::string_view str) { return ParseIntegral<int32_t>(str).value_or(0); }

uint32_t StringUtil::StringToUInt(std::string_view str) { return ParseIntegral<uint32_t>(str).value_or(0); }

int64_t StringUtil::StringToLong(std::string_view str) { return ParseIntegral<int64_t>(str).value_or(0); }

std::optional<int32_t> StringUtil::TryStringToInt(std::string_view str) { return ParseIntegral<int32_t>(str); }

std::optional<int64_t> StringUtil::TryStringToLong(std::string_view str) { return ParseIntegral<int64_t>(str); }

float StringUtil::StringToFloat(std::string_view str) {
  std::string_view s = TrimNumberSpace(str);
  bool hasGroupSeparators = false;
  if (s.empty() || !IsFloatForm(s, hasGroupSeparators)) return 0.0f;
  if (!hasGroupSeparators) return ParseFloatChars(s);

  // Rare in the tables: drop the separators into a scratch copy first.
  std::string compact;
  compact.reserve(s.size());
  for (char c : s)
    if (c != ',') compact.push_back(c);
  return ParseFloatChars(compact);
}

bool StringUtil::IsStringEncloseArrayFormat(std::string_view str) {
  return !str.empty() && str.front() == '[' && str.back() == ']';
}

std::optional<std::vector<std::string>> StringUtil::StringToStringArray(std::string_view str) {
  if (str.size() < 3 || !IsStringEncloseArrayFormat(str)) return std::nullopt;
  return SplitDroppingEmpty<std::string>(str.substr(1, str.size() - 2), [](char c) { return c == ','; });
}

std::optional<std::vector<int32_t>> StringUtil::StringToIntArray(std::string_view str) {
  if (str.size() < 3 || !IsStringEncloseArrayFormat(str)) return std::nullopt;
  const auto pieces =
      SplitDroppingEmpty<std::string_view>(str.substr(1, str.size() - 2), [](char c) { return c == ','; });
  if (pieces.empty()) return std::nullopt;
  std::vector<int32_t> values;
  values.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    auto value = ParseIntegral<int32_t>(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::optional<std::vector<std::string>> StringUtil::SplitTextNewLine(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return SplitDroppingEmpty<std::string>(text, [](char c) {
    return std::find(std::begin(newLinesChar), std::end(newLinesChar), c) != std::end(newLinesChar);
  });
}

std::string StringUtil::ConvertEnvironmentNewLineCode(std::string_view str) {
  std::string out(str);
  for (std::string_view lineBreak : newLines) out = ReplaceAll(out, lineBreak, kEnvironmentNewLine);
  return out;
}

std::string StringUtil::RemoveNewLineCode(std::string_view rawStr) {
  std::string out;
  out.reserve(rawStr.size());
  for (char c : rawStr)
    if (c != '\n' && c != '\r') out.push_back(c);
  return out;
}

std::string StringUtil::SnakeToUpperCamel(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::string_view piece : SplitDroppingEmpty<std::string_view>(text, [](char c) { return c == '_'; })) {
    const char first = piece.front();
    // Only ASCII letters change case, so no locale can alter a key name.
    out.push_back(first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first);
    out.append(piece.substr(1));
  }
  return out;
}

std::optional<std::string> StringUtil::ReplaceStrInTargetRange(std::string_view text, std::string_view start,
                                                               std::string_view end, std::string_view oldStr,
                                                               std::string_view newStr) {
  if (text.empty()) return std::string(text);
  // Two empty markers bound an empty range at every position, so the scan
  // would never move on.
  if (start.empty() && end.empty()) return std::string(text);

  // Every range is rewritten wherever its text occurs, and the scan goes on
  // at a position counted before that rewrite. When `newStr` makes a range
  // longer, the scan can land on copies it has just made and rewrite them
  // again, without end. Two bounds keep it finite: no more ranges are taken
  // than `start` occurs in the text as given, and the text may not grow
  // past the size that rewriting every character of it once could reach.
  size_t rangesLeft = CountOccurrences(text, start);
  const size_t maxLength = text.size() * (newStr.size() + 1) + newStr.size();

  std::string current(text);
  size_t position = 0;
  while (position < current.size()) {
    const size_t rangeBegin = current.find(start, position);
    if (rangeBegin == std::string::npos) return current;
    const size_t endAt = current.find(end, rangeBegin + start.size());
    if (endAt == std::string::npos) return std::nullopt;
    if (rangesLeft == 0) return current;
    --rangesLeft;

    const size_t rangeEnd = endAt + end.size();
    const std::string range = current.substr(rangeBegin, rangeEnd - rangeBegin);
    const std::string rewritten = ReplaceAll(range, oldStr, newStr);
    if (rewritten != range) {
      std::string next = ReplaceAll(current, range, rewritten);
      if (next.size() > maxLength) return std::nullopt;
      current = std::move(next);
    }
    position = rangeEnd;
  }
  return current;
}

std::string StringUtil::BytesToString(std::span<const uint8_t> bytes) { return UtfText::DecodeUtf8(bytes); }

std::vector<uint8_t> StringUtil::StringToBytes(std::string_view str) {
  return std::vector<uint8_t>(str.begin(), str.end());
}

std::string StringUtil::BytesToString(std::span<const uint8_t> bytes, const TextEncoding& encoding) {
  return encoding.IsUTF8() ? BytesToString(bytes) : encoding.Decode(bytes);
}

std::vector<uint8_t> StringUtil::StringToBytes(std::string_view str, const TextEncoding& encoding) {
  return encoding.IsUTF8() ? StringToBytes(str) : encoding.Encode(str);
}

}  // namespace Velmo::Util
