/*
 * Writes each byte's high nibble before its low one into a presized string, so 0x0A becomes "0a".
 */
#include "engine/crypto/bytes.h"

namespace Velmo::Engine {

std::string ToHex(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(bytes.size() * 2, '\0');
  char* out = text.data();
  for (uint8_t b : bytes) {
    *out++ = kDigits[b >> 4];
    *out++ = kDigits[b & 0x0F];
  }
  return text;
}

}  // namespace Velmo::Engine
