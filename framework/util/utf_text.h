// The one decoder of UTF-8 and UTF-16 bytes into the UTF-8 text that the
// client holds in std::string. Save files, API bodies, zip entries and
// master-data tables all come through here, so a malformed byte is handled
// the same way everywhere: each maximal ill-formed subsequence becomes one
// U+FFFD, as the platform's decoders do. Stateless; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Velmo::Util {

class UtfText {
 public:
  // U+FFFD REPLACEMENT CHARACTER and U+FEFF BYTE ORDER MARK in UTF-8.
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  static constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

  // UTF-8 bytes as text: well-formed sequences (no overlong forms, no
  // surrogates, nothing above U+10FFFF) are kept as they are, every other
  // byte run becomes U+FFFD. A byte-order mark is a character like any
  // other here and stays in the text.
  static std::string DecodeUtf8(std::span<const uint8_t> bytes);

  // UTF-16 code units (the bytes after the byte-order mark) as UTF-8.
  // Unpaired surrogates and an odd last byte become U+FFFD.
  static std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian);

  // The text of a file: a leading byte-order mark picks the encoding and is
  // dropped (EF BB BF UTF-8, FF FE UTF-16 little endian, FE FF UTF-16 big
  // endian); without one the bytes are UTF-8.
  static std::string DecodeMarkedText(std::span<const uint8_t> bytes);

  // Appends one code point as UTF-8; a surrogate or a value above U+10FFFF
  // is written as U+FFFD.
  static void AppendUtf8(std::string& out, char32_t codePoint);
};

}  // namespace Velmo::Util
