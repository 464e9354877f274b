/*
 * Encodes, hashes, encrypts and compares byte strings, leaving the cryptography and the random
 * bytes to OpenSSL and doing Base64, hex and XOR by hand. Both AES directions run through one
 * helper. The digests and the HMAC come back as raw bytes, so a caller that needs text passes them
 * through an encoder. Sizes are checked before they are narrowed to the int that several OpenSSL
 * calls take.
 */
#include "server/wire_crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>

namespace Velmo::Server::WireCrypto {

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Lets unique_ptr release the context on each early return of AesRun.
struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::string> AesRun(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  // OpenSSL gets bare pointers for the key and the IV and reads 32 and 16 bytes from them, so
  // shorter input would be read past its end.
  if (key.size() != 32 || iv.size() != 16) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so 32 spare bytes are enough: 20 bytes of input encrypt to 32, in
  // a buffer of 52.
  std::string out(input.size() + 32, '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  // EVP takes int lengths; bodies above 2 GiB are refused long before this.
  if (input.size() > static_cast<std::size_t>(1) << 30) return std::nullopt;
  if (EVP_CipherUpdate(ctx.get(), outBytes, &written, Bytes(input), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int finalWritten = 0;
  // The last block is held back until this call, which writes it right after the earlier output.
  // On decryption it fails when the input is empty, is no multiple of 16 bytes, or ends in bad
  // padding.
  if (EVP_CipherFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
  return out;
}

}  // namespace

// Three bytes make a 24-bit number that is cut into four 6-bit indexes. A tail of one or two bytes
// is filled with zero bits and '=': "Man" gives "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
std::string Base64Encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups, so 4 bytes reserve 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64Alphabet[(v >> 18) & 63];
    out += kBase64Alphabet[(v >> 12) & 63];
    out += kBase64Alphabet[(v >> 6) & 63];
    out += kBase64Alphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kBase64Alphabet[(v >> 18) & 63];
    out += kBase64Alphabet[(v >> 12) & 63];
    out += rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Reverses Base64Encode group by group. Empty text is valid and gives an empty string, which
// callers must tell apart from nullopt.
std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::array<int, 256> value{};
  // Bytes outside the alphabet stay at -1, and the group loop refuses them. '=' is one of them, so
  // it has to be handled before the lookup.
  value.fill(-1);
  for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i) {
    value[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
  }
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int quad[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + static_cast<std::size_t>(k)];
      if (c == '=') {
        // Padding only in the last two places of the last group.
        if (!last || k < 2) return std::nullopt;
        ++padding;
        quad[k] = 0;
        continue;
      }
      // A character after padding is refused, so "TQ=A" fails although its '=' stands in a
      // permitted place.
      if (padding > 0) return std::nullopt;
      quad[k] = value[static_cast<unsigned char>(c)];
      if (quad[k] < 0) return std::nullopt;
    }
    const unsigned v = (static_cast<unsigned>(quad[0]) << 18) | (static_cast<unsigned>(quad[1]) << 12) |
                       (static_cast<unsigned>(quad[2]) << 6) | static_cast<unsigned>(quad[3]);
    out += static_cast<char>((v >> 16) & 0xFF);
    // Each '=' stands for one absent byte: "TQ==" yields one byte and "TWE=" two.
    if (padding < 2) out += static_cast<char>((v >> 8) & 0xFF);
    if (padding < 1) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &length, EVP_sha256(),
             nullptr);
  digest.resize(length);
  return digest;
}

std::string Sha256Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string digest = Sha256(bytes);
  std::string hex;
  hex.reserve(digest.size() * 2);
  // The high half of each byte comes first, so 0x0A becomes "0a".
  for (const char c : digest) {
    hex += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
    hex += kHex[static_cast<unsigned char>(c) & 0xF];
  }
  return hex;
}

std::string HmacSha1(std::string_view key, std::string_view message) {
  // The buffer fits the largest digest OpenSSL has and is cut afterwards to the reported length,
  // 20 bytes for SHA-1.
  std::string mac(EVP_MAX_MD_SIZE, '\0');
  unsigned int length = 0;
  // An empty key is legal for HMAC; OpenSSL wants a non-null pointer for it.
  static const unsigned char kEmpty = 0;
  HMAC(EVP_sha1(), key.empty() ? &kEmpty : Bytes(key), static_cast<int>(key.size()), Bytes(message), message.size(),
       reinterpret_cast<unsigned char*>(mac.data()), &length);
  mac.resize(length);
  return mac;
}

// Applying the same key a second time restores the data. Five bytes under the key "ab" meet a, b,
// a, b, a; the part of a key that is longer than the data goes unused.
std::string XorRepeat(std::string_view data, std::string_view key) {
  std::string out(data);
  // Without this return, the modulo below would divide by zero.
  if (key.empty()) return out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
  }
  return out;
}

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return AesRun(plain, key, iv, true);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return AesRun(cipher, key, iv, false);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp takes a single length for both sides, so unequal sizes have to be settled first.
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Takes random bytes 64 at a time and maps each kept one to a character by its remainder: byte 65
// gives index 3, 'D'. Dropped bytes can leave a batch short, so the loop draws again until the
// text is full. A length of 0 never calls the generator.
std::optional<std::string> RandomAlphanumeric(std::size_t length) {
  static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  out.reserve(length);
  unsigned char buffer[64];
  while (out.size() < length) {
    if (RAND_bytes(buffer, sizeof buffer) != 1) return std::nullopt;
    for (const unsigned char b : buffer) {
      // 248 = 4 * 62: dropping the top values keeps every character equally likely.
      if (b >= 248) continue;
      out += kChars[b % kChars.size()];
      if (out.size() == length) break;
    }
  }
  return out;
}

std::optional<std::string> RandomBytes(std::size_t length) {
  std::string out(length, '\0');
  // The limit of 1 MiB keeps the cast to int below in range.
  if (length > static_cast<std::size_t>(1) << 20) return std::nullopt;
  if (length > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(length)) != 1) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations,
                                        std::size_t length) {
  constexpr std::size_t kLimit = std::size_t{1} << 20;
  // The upper limits keep the int casts in range. The result depends on all four arguments, so
  // repeating it later takes the same salt, iteration count and length.
  if (iterations < 1 || length == 0 || length > kLimit || password.size() > kLimit || salt.size() > kLimit) {
    return std::nullopt;
  }
  std::string out(length, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(length),
                        reinterpret_cast<unsigned char*>(out.data())) != 1) {
    return std::nullopt;
  }
  return out;
}

// Upper-case digits are refused, which leaves each value one accepted spelling.
bool IsLowerHex(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace Velmo::Server::WireCrypto
