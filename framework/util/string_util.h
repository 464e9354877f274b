// Text helpers of the whole client: the lenient number readers that the
// master-data tables go through cell by cell, readers of "[a,b,c]" lists,
// line-break tools and UTF-8 byte conversion. Stateless; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "framework/util/text_encoding.h"

namespace Velmo::Util {

class StringUtil {
 public:
  // The line break that `ConvertEnvironmentNewLineCode` writes.
  static constexpr std::string_view kEnvironmentNewLine = "\n";
  // The break that `ConvertEnvironmentNewLineCode` looks for, and the
  // characters that `SplitTextNewLine` splits at.
  static constexpr std::string_view newLines[] = {"\r\n"};
  static constexpr char newLinesChar[] = {'\n', '\r'};

  // Lenient readers: surrounding white space and a sign are allowed; an
  // empty, malformed or out-of-range text reads as 0. A table cell that is
  // wrong and one that really holds 0 look the same to the caller.
  static int32_t StringToInt(std::string_view str);
  static uint32_t StringToUInt(std::string_view str);
  static int64_t StringToLong(std::string_view str);
  // Also takes a fraction, an exponent and "," group separators in the
  // integer part ("1,000.5").
  static float StringToFloat(std::string_view str);

  // Strict forms of the integer reader, for callers that must tell a bad
  // text from 0.
  static std::optional<int32_t> TryStringToInt(std::string_view str);
  static std::optional<int64_t> TryStringToLong(std::string_view str);

  // "[...]" lists. Pieces are split at every "," and empty pieces dropped;
  // "[]" and anything not in brackets give nothing, "[,]" an empty list.
  static bool IsStringEncloseArrayFormat(std::string_view str);
  static std::optional<std::vector<std::string>> StringToStringArray(std::string_view str);
  // Nothing when there is no piece or any piece is not a 32-bit integer.
  static std::optional<std::vector<int32_t>> StringToIntArray(std::string_view str);

  // The member whose name is exactly `str`, for an enumeration described
  // with BOOST_DESCRIBE_ENUM; numbers and other spellings give nothing.
  template <class E>
  requires std::is_enum_v<E>
  static std::optional<E> StringToEnum(std::string_view str);

  // Lines split at every CR and LF with blank lines dropped; nothing for an
  // empty text.
  static std::optional<std::vector<std::string>> SplitTextNewLine(std::string_view text);
  // Every CR LF pair becomes this platform's line break.
  static std::string ConvertEnvironmentNewLineCode(std::string_view str);
  // Drops every CR and LF.
  static std::string RemoveNewLineCode(std::string_view rawStr);
  // lesson_main_chapter -> LessonMainChapter; stray underscores add nothing.
  static std::string SnakeToUpperCamel(std::string_view text);

  // Replaces `oldStr` by `newStr` inside the ranges that run from a `start`
  // marker to the next `end` marker after it, markers included. Each range
  // found is rewritten wherever its text occurs in the whole text. Gives
  // nothing for a `start` with no `end` after it, or when the rewriting
  // keeps feeding itself (see the source for the bounds).
  static std::optional<std::string> ReplaceStrInTargetRange(std::string_view text, std::string_view start,
                                                            std::string_view end, std::string_view oldStr,
                                                            std::string_view newStr);

  // UTF-8 decoding as the platform does it: a byte-order mark stays in the
  // text, and each malformed sequence becomes U+FFFD.
  static std::string BytesToString(std::span<const uint8_t> bytes);
  // The UTF-8 bytes of the text, without a byte-order mark.
  static std::vector<uint8_t> StringToBytes(std::string_view str);
  // The same with another encoding; UTF-8 takes the two forms above.
  static std::string BytesToString(std::span<const uint8_t> bytes, const TextEncoding& encoding);
  static std::vector<uint8_t> StringToBytes(std::string_view str, const TextEncoding& encoding);
};

template <class E>
requires std::is_enum_v<E> std::optional<E> StringUtil::StringToEnum(std::string_view str) {
  return Engine::EnumFromName<E>(str);
}

}  // namespace Velmo::Util
