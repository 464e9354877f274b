#include "engine/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace Velmo::Engine {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// OpenSSL's block calls take an int length; bigger inputs go in pieces of
// this many bytes (a multiple of 3, so no piece but the last is padded).
constexpr size_t kEncodeChunk = size_t{3} * 1024 * 1024;

// The value of every byte as an alphabet character, -1 outside it: one
// look-up per character, since answers of hundreds of kilobytes are checked
// character by character.
constexpr std::array<int8_t, 256> kValues = [] {
  std::array<int8_t, 256> values{};
  values.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return values;
}();

// The value of an alphabet character, or -1.
int ValueOf(char c) { return kValues[static_cast<unsigned char>(c)]; }

CryptoResult<Bytes> Invalid(const std::string& reason, size_t position) {
  return CryptoResult<Bytes>::Fail(CryptoError::InvalidBase64,
                                   "invalid Base64: " + reason + " at position " + std::to_string(position));
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> data) {
  std::string out((data.size() + 2) / 3 * 4, '\0');
  // EVP_EncodeBlock writes a terminating NUL after each piece; the string's
  // own terminator takes the last one.
  size_t written = 0;
  for (size_t at = 0; at < data.size(); at += kEncodeChunk) {
    const size_t n = std::min(kEncodeChunk, data.size() - at);
    written += static_cast<size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written), data.data() + at, static_cast<int>(n)));
  }
  return out;
}

CryptoResult<Bytes> Base64Decode(std::string_view text) {
  // OpenSSL's block decoder is lenient: it trims white space, reads "=" as
  // a zero digit wherever it stands and keeps the padding bytes. So the form
  // is checked here first, and only the canonical encoding reaches it.
  if (text.size() % 4 != 0) {
    return Invalid("length " + std::to_string(text.size()) + " is not a multiple of 4", text.size());
  }
  if (text.size() > static_cast<size_t>(INT_MAX)) return Invalid("text too long", 0);
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') {
    padding = text[text.size() - 2] == '=' ? 2 : 1;
  }
  const size_t data_chars = text.size() - padding;
  for (size_t i = 0; i < data_chars; ++i) {
    if (ValueOf(text[i]) < 0) {
      return Invalid(
          text[i] == '=' ? std::string("padding before the end") : std::string("character outside the alphabet"), i);
    }
  }
  // A padded group leaves 2 or 4 bits over; they must be zero, or two
  // different texts would decode to the same bytes.
  if (padding > 0) {
    const int spare = padding == 1 ? 0x3 : 0xF;
    if ((ValueOf(text[data_chars - 1]) & spare) != 0) {
      return Invalid("non-zero bits after the last byte", data_chars - 1);
    }
  }

  Bytes out(text.size() / 4 * 3);
  if (out.empty()) return out;
  const int n =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) != out.size()) return Invalid("rejected by the decoder", 0);
  out.resize(out.size() - padding);
  return out;
}

}  // namespace Velmo::Engine
