// CryptoUtil: the exact byte and text forms around the hashes, ciphers and
// scrambles that save files, the API client and the asset cache share. It
// holds no state; every operation is a static call on the caller's thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"

namespace Velmo::Util {

class CryptoUtil {
 public:
  using Bytes = Engine::Bytes;
  template <class T>
  using Result = Engine::CryptoResult<T>;

  CryptoUtil() = delete;

  // Lowercase hex, 64 characters. Text is hashed as its UTF-8 bytes.
  static std::string Sha256(std::span<const uint8_t> bytes);
  static std::string Sha256(std::string_view text);
  static Bytes Sha256ToBytes(std::span<const uint8_t> bytes);
  static Bytes Sha256ToBytes(std::string_view text);

  // Lowercase hex, 128 characters.
  static std::string Sha512ToString(std::span<const uint8_t> bytes);
  static std::string Sha512ToString(std::string_view text);
  static Bytes Sha512ToBytes(std::span<const uint8_t> bytes);
  static Bytes Sha512ToBytes(std::string_view text);

  // 20 bytes.
  static Bytes HMACSHA1(std::span<const uint8_t> key, std::span<const uint8_t> data);

  // PKCS#1 v1.5 under a key in the XML key-value form; the result is as long
  // as the modulus. A malformed key or data too long for it is an error.
  static Result<Bytes> RSAEncrypt(std::span<const uint8_t> data, std::string_view publicKeyXml);

  // Seeded form: key = SHA-256 of the key seed, IV = the first 16 bytes of
  // the SHA-256 of the IV seed.
  static Result<Bytes> AESEncrypt(std::string_view text, std::string_view ivSeed, std::string_view keySeed);
  // IV of 16 bytes and key of 32; other sizes are an error.
  static Result<Bytes> AESEncrypt(std::string_view text, std::span<const uint8_t> iv, std::span<const uint8_t> key);
  // The bytes are read as UTF-8 first, so a sequence that is not valid
  // UTF-8 is encrypted as U+FFFD; a byte-order mark is kept.
  static Result<Bytes> AESEncrypt(std::span<const uint8_t> bytes, std::string_view ivSeed, std::string_view keySeed);

  // The plain text as UTF-8, with one leading byte-order mark dropped and
  // invalid sequences read as U+FFFD. A wrong key or IV fails the padding
  // check and gives an error, never a partial text.
  static Result<std::string> AESDecrypt(std::span<const uint8_t> cipher, std::string_view ivSeed,
                                        std::string_view keySeed);
  static Result<std::string> AESDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> key);

  // The file scramble of cached bundles and movies: the first
  // min(size, xorLengthMax) bytes are XORed with the low byte of
  // key + size, or with the key's own low byte when that is zero. Applying
  // it twice restores the data. Callers pass GameConfig::XorKey() and
  // GameConfig::XorLengthMax().
  static void Xor(std::span<uint8_t> bytes, int32_t key, int32_t xorLengthMax);
  // The same scramble for a file handled in pieces: `head` holds the first
  // bytes of a file `length` bytes long (at least min(length, xorLengthMax)
  // of them); the mask comes from the whole length.
  static void XorHead(std::span<uint8_t> head, uint64_t length, int32_t key, int32_t xorLengthMax);

  // Every byte of a XORed with the byte of b at the same position modulo
  // b's length. An empty b leaves a as it is.
  static void Xor(std::span<uint8_t> a, std::span<const uint8_t> b);

  // Text read as UTF-8: valid sequences kept, each maximal invalid
  // subsequence replaced by U+FFFD, as the decoders of the platform do.
  static std::string ReadUtf8(std::span<const uint8_t> bytes);
};

}  // namespace Velmo::Util
