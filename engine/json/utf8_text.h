// UTF-8 as the client holds it: the one rule for ill-formed bytes, shared by
// the JSON reader and writer here and by the framework's text decoder
// (framework/util/utf_text), which stands above the engine. JSON is UTF-8
// by definition, yet texts from servers, old saves and byte-cut strings can
// hold bytes that are not: the parser and the writer both replace each
// ill-formed sequence by U+FFFD, by the one rule below, so what a record
// holds after a read is exactly what it writes and reads back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmo::Engine::Json {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Length of the well-formed sequence at the start of `text` (not empty), or,
// when it is ill-formed, minus the length of its maximal subpart: the
// longest prefix that could have begun a well-formed sequence, at least 1.
// Each maximal subpart becomes one U+FFFD, as the Unicode standard
// recommends and the platform decoders do.
int Utf8SequenceAt(std::string_view text);

// The character that begins `text` (not empty) by the same rule: a
// well-formed sequence gives its code point and length, an ill-formed one
// gives U+FFFD and the length of its maximal subpart.
struct Utf8Char {
  char32_t codePoint;
  std::size_t length;
};
Utf8Char DecodeUtf8At(std::string_view text);

// The number of characters of `text`, each maximal ill-formed subpart
// counting as one.
std::size_t Utf8CharCount(std::string_view text);

// Appends one code point as UTF-8; a surrogate or a value above U+10FFFF,
// which UTF-8 cannot carry, is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

bool IsValidUtf8(std::string_view text);

// Appends `text` with every ill-formed sequence replaced by U+FFFD.
void AppendValidUtf8(std::string& out, std::string_view text);

}  // namespace Velmo::Engine::Json
