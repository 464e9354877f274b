#include "engine/crypto/base64.h"

#include <array>

namespace Velmo::Engine {

namespace {

constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
  std::array<uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (uint8_t i = 0; i < 64; ++i) {
    table[static_cast<uint8_t>(kAlphabet[i])] = i;
  }
  return table;
}

constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

CryptoResult<Bytes> Invalid(std::string reason, size_t position) {
  return CryptoResult<Bytes>::Fail(
      CryptoError::InvalidBase64,
      "invalid Base64: " + reason + " at position " + std::to_string(position));
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> data) {
  std::string out((data.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) |
                       data[i + 2];
    *o++ = kAlphabet[(v >> 18) & 0x3F];
    *o++ = kAlphabet[(v >> 12) & 0x3F];
    *o++ = kAlphabet[(v >> 6) & 0x3F];
    *o++ = kAlphabet[v & 0x3F];
  }
  const size_t rest = data.size() - i;
  if (rest > 0) {
    uint32_t v = uint32_t{data[i]} << 16;
    if (rest == 2) v |= uint32_t{data[i + 1]} << 8;
    *o++ = kAlphabet[(v >> 18) & 0x3F];
    *o++ = kAlphabet[(v >> 12) & 0x3F];
    if (rest == 2) *o++ = kAlphabet[(v >> 6) & 0x3F];
  }
  return out;
}

CryptoResult<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) {
    return Invalid("length " + std::to_string(text.size()) +
                       " is not a multiple of 4",
                   text.size());
  }
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') {
    padding = text[text.size() - 2] == '=' ? 2 : 1;
  }
  const size_t data_chars = text.size() - padding;

  Bytes out;
  out.reserve(text.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (size_t i = 0; i < data_chars; ++i) {
    const uint8_t v = kDecode[static_cast<uint8_t>(text[i])];
    if (v == kInvalid) {
      return Invalid(text[i] == '=' ? std::string("padding before the end")
                                    : std::string("character outside the alphabet"),
                     i);
    }
    acc = (acc << 6) | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
      acc &= (1u << bits) - 1;
    }
  }
  // A padded group leaves 2 or 4 bits over; they must be zero, or two
  // different texts would decode to the same bytes.
  if (acc != 0) {
    return Invalid("non-zero bits after the last byte", data_chars - 1);
  }
  return out;
}

}  // namespace Velmo::Engine
