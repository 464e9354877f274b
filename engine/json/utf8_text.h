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

bool IsValidUtf8(std::string_view text);

// Appends `text` with every ill-formed sequence replaced by U+FFFD.
void AppendValidUtf8(std::string& out, std::string_view text);

}  // namespace Velmo::Engine::Json
