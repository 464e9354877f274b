// Text encodings by the names the C library's converter knows ("UTF-8",
// "UTF-16LE", "SHIFT_JIS", "ISO-8859-1"). Text inside the client is always
// UTF-8; an encoding turns it into and out of another byte form, for files
// and archive entry names that other tools read. Any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Util {

class TextEncoding {
 public:
  static TextEncoding UTF8() { return TextEncoding("UTF-8"); }
  // None when the converter does not know the name (case does not matter).
  // "UTF-16" and "UTF-32" mean their little-endian forms, so that no
  // byte-order mark is written.
  static std::optional<TextEncoding> Named(std::string_view name);

  const std::string& name() const { return name_; }
  bool IsUTF8() const { return name_ == "UTF-8"; }

  // The bytes as UTF-8 text. A byte that does not decode becomes U+FFFD; a
  // byte-order mark stays in the text.
  std::string Decode(std::span<const uint8_t> bytes) const;
  // The text's bytes in this encoding, without a byte-order mark. A
  // character the encoding cannot hold becomes "?".
  std::vector<uint8_t> Encode(std::string_view text) const;

  bool operator==(const TextEncoding&) const = default;

 private:
  explicit TextEncoding(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

}  // namespace Velmo::Util
