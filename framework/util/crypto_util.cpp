#include "framework/util/crypto_util.h"

#include <algorithm>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/hmac.h"
#include "engine/crypto/rsa_public_key.h"
#include "framework/util/utf_text.h"

namespace Velmo::Util {

namespace {

using Engine::AsBytes;
using Engine::Bytes;
using Engine::CryptoResult;

struct SeededKey {
  Engine::Sha256Digest key;
  Engine::Sha256Digest ivDigest;
  std::span<const uint8_t> iv() const { return std::span(ivDigest).first(16); }
};

SeededKey DeriveSeeded(std::string_view ivSeed, std::string_view keySeed) {
  return {Engine::Sha256(keySeed), Engine::Sha256(ivSeed)};
}

CryptoResult<std::string> DecryptToText(std::span<const uint8_t> cipher, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> key) {
  auto plain = Engine::AesCbcDecrypt(key, iv, cipher);
  if (!plain) return plain.failure();
  std::span<const uint8_t> bytes(*plain);
  if (Engine::AsText(bytes).starts_with(UtfText::kUtf8ByteOrderMark)) {
    bytes = bytes.subspan(UtfText::kUtf8ByteOrderMark.size());
  }
  return CryptoUtil::ReadUtf8(bytes);
}

}  // namespace

std::string CryptoUtil::Sha256(std::span<const uint8_t> bytes) { return Engine::ToHex(Engine::Sha256(bytes)); }

std::string CryptoUtil::Sha256(std::string_view text) { return Sha256(AsBytes(text)); }

Bytes CryptoUtil::Sha256ToBytes(std::span<const uint8_t> bytes) {
  const auto digest = Engine::Sha256(bytes);
  return Bytes(digest.begin(), digest.end());
}

Bytes CryptoUtil::Sha256ToBytes(std::string_view text) { return Sha256ToBytes(AsBytes(text)); }

std::string CryptoUtil::Sha512ToString(std::span<const uint8_t> bytes) { return Engine::ToHex(Engine::Sha512(bytes)); }

std::string CryptoUtil::Sha512ToString(std::string_view text) { return Sha512ToString(AsBytes(text)); }

Bytes CryptoUtil::Sha512ToBytes(std::span<const uint8_t> bytes) {
  const auto digest = Engine::Sha512(bytes);
  return Bytes(digest.begin(), digest.end());
}

Bytes CryptoUtil::Sha512ToBytes(std::string_view text) { return Sha512ToBytes(AsBytes(text)); }

Bytes CryptoUtil::HMACSHA1(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  const auto mac = Engine::HmacSha1(key, data);
  return Bytes(mac.begin(), mac.end());
}

CryptoResult<Bytes> CryptoUtil::RSAEncrypt(std::span<const uint8_t> data, std::string_view publicKeyXml) {
  return Engine::RsaEncryptPkcs1(publicKeyXml, data);
}

CryptoResult<Bytes> CryptoUtil::AESEncrypt(std::string_view text, std::string_view ivSeed, std::string_view keySeed) {
  const SeededKey seeded = DeriveSeeded(ivSeed, keySeed);
  return Engine::AesCbcEncrypt(seeded.key, seeded.iv(), AsBytes(text));
}

CryptoResult<Bytes> CryptoUtil::AESEncrypt(std::string_view text, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> key) {
  return Engine::AesCbcEncrypt(key, iv, AsBytes(text));
}

CryptoResult<Bytes> CryptoUtil::AESEncrypt(std::span<const uint8_t> bytes, std::string_view ivSeed,
                                           std::string_view keySeed) {
  return AESEncrypt(std::string_view(ReadUtf8(bytes)), ivSeed, keySeed);
}

CryptoResult<std::string> CryptoUtil::AESDecrypt(std::span<const uint8_t> cipher, std::string_view ivSeed,
                                                 std::string_view keySeed) {
  const SeededKey seeded = DeriveSeeded(ivSeed, keySeed);
  return DecryptToText(cipher, seeded.iv(), seeded.key);
}

CryptoResult<std::string> CryptoUtil::AESDecrypt(std::span<const uint8_t> cipher, std::span<const uint8_t> iv,
                                                 std::span<const uint8_t> key) {
  return DecryptToText(cipher, iv, key);
}

void CryptoUtil::Xor(std::span<uint8_t> bytes, int32_t key, int32_t xorLengthMax) {
  XorHead(bytes, bytes.size(), key, xorLengthMax);
}

void CryptoUtil::XorHead(std::span<uint8_t> head, uint64_t length, int32_t key, int32_t xorLengthMax) {
  if (length == 0 || xorLengthMax <= 0) return;
  const uint64_t n = std::min({length, static_cast<uint64_t>(xorLengthMax), static_cast<uint64_t>(head.size())});
  // Only low bytes take part, so the sum is taken modulo 256 and cannot
  // overflow whatever the key and the length.
  const auto keyLow = static_cast<uint8_t>(static_cast<uint32_t>(key) & 0xFF);
  uint8_t mask = static_cast<uint8_t>(keyLow + static_cast<uint8_t>(length & 0xFF));
  if (mask == 0) mask = keyLow;
  for (uint64_t i = 0; i < n; ++i) head[i] ^= mask;
}

void CryptoUtil::Xor(std::span<uint8_t> a, std::span<const uint8_t> b) {
  // XOR with no bytes at all is taken as XOR with nothing, not as a
  // division by zero.
  if (b.empty()) return;
  size_t j = 0;
  for (uint8_t& byte : a) {
    byte ^= b[j];
    if (++j == b.size()) j = 0;
  }
}

std::string CryptoUtil::ReadUtf8(std::span<const uint8_t> bytes) { return UtfText::DecodeUtf8(bytes); }

}  // namespace Velmo::Util
