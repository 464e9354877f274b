// The byte buffer every crypto call takes and returns, and the few
// conversions between bytes and text that go with it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

using Bytes = std::vector<uint8_t>;

// The bytes of a text as they stand (a std::string holds UTF-8 already).
inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
  auto span = AsBytes(text);
  return Bytes(span.begin(), span.end());
}

// Lowercase hexadecimal, two digits per byte, no separators.
std::string ToHex(std::span<const uint8_t> bytes);

}  // namespace Velmo::Engine
