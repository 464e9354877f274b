#include "framework/util/crypto_util.h"

#include <algorithm>
#include <cstring>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/hmac.h"
#include "engine/crypto/rsa_public_key.h"

namespace Velmo::Util {

namespace {

using Engine::AsBytes;
using Engine::Bytes;
using Engine::CryptoResult;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct SeededKey {
  Engine::Sha256Digest key;
  Engine::Sha256Digest ivDigest;
  std::span<const uint8_t> iv() const { return std::span(ivDigest).first(16); }
};

SeededKey DeriveSeeded(std::string_view ivSeed, std::string_view keySeed) {
  return {Engine::Sha256(keySeed), Engine::Sha256(ivSeed)};
}

// Length of the well-formed UTF-8 sequence at the start of s, or, when it is
// ill-formed, minus the length of its maximal subpart (the longest prefix
// that could still have begun a valid sequence; at least 1).
int SequenceAt(std::span<const uint8_t> s) {
  const uint8_t lead = s[0];
  if (lead < 0x80) return 1;
  int length = 0;
  uint8_t low = 0x80;
  uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<size_t>(i) >= s.size()) return -i;
    const uint8_t c = s[static_cast<size_t>(i)];
    const uint8_t lo = i == 1 ? low : 0x80;
    const uint8_t hi = i == 1 ? high : 0xBF;
    if (c < lo || c > hi) return -i;
  }
  return length;
}

CryptoResult<std::string> DecryptToText(std::span<const uint8_t> cipher,
                                        std::span<const uint8_t> iv,
                                        std::span<const uint8_t> key) {
  auto plain = Engine::AesCbcDecrypt(key, iv, cipher);
  if (!plain) return plain.failure();
  std::span<const uint8_t> bytes(*plain);
  if (Engine::AsText(bytes).starts_with(kByteOrderMark)) {
    bytes = bytes.subspan(kByteOrderMark.size());
  }
  return CryptoUtil::ReadUtf8(bytes);
}

}  // namespace

std::string CryptoUtil::Sha256(std::span<const uint8_t> bytes) {
  return Engine::ToHex(Engine::Sha256(bytes));
}

std::string CryptoUtil::Sha256(std::string_view text) { return Sha256(AsBytes(text)); }

Bytes CryptoUtil::Sha256ToBytes(std::span<const uint8_t> bytes) {
  const auto digest = Engine::Sha256(bytes);
  return Bytes(digest.begin(), digest.end());
}

Bytes CryptoUtil::Sha256ToBytes(std::string_view text) {
  return Sha256ToBytes(AsBytes(text));
}

std::string CryptoUtil::Sha512ToString(std::span<const uint8_t> bytes) {
  return Engine::ToHex(Engine::Sha512(bytes));
}

std::string CryptoUtil::Sha512ToString(std::string_view text) {
  return Sha512ToString(AsBytes(text));
}

Bytes CryptoUtil::Sha512ToBytes(std::span<const uint8_t> bytes) {
  const auto digest = Engine::Sha512(bytes);
  return Bytes(digest.begin(), digest.end());
}

Bytes CryptoUtil::Sha512ToBytes(std::string_view text) {
  return Sha512ToBytes(AsBytes(text));
}

Bytes CryptoUtil::HMACSHA1(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  const auto mac = Engine::HmacSha1(key, data);
  return Bytes(mac.begin(), mac.end());
}

CryptoResult<Bytes> CryptoUtil::RSAEncrypt(std::span<const uint8_t> data,
                                           std::string_view publicKeyXml) {
  return Engine::RsaEncryptPkcs1(publicKeyXml, data);
}

CryptoResult<Bytes> CryptoUtil::AESEncrypt(std::string_view text,
                                           std::string_view ivSeed,
                                           std::string_view keySeed) {
  const SeededKey seeded = DeriveSeeded(ivSeed, keySeed);
  return Engine::AesCbcEncrypt(seeded.key, seeded.iv(), AsBytes(text));
}

CryptoResult<Bytes> CryptoUtil::AESEncrypt(std::string_view text,
                                           std::span<const uint8_t> iv,
                                           std::span<const uint8_t> key) {
  return Engine::AesCbcEncrypt(key, iv, AsBytes(text));
}

CryptoResult<Bytes> CryptoUtil::AESEncrypt(std::span<const uint8_t> bytes,
                                           std::string_view ivSeed,
                                           std::string_view keySeed) {
  return AESEncrypt(std::string_view(ReadUtf8(bytes)), ivSeed, keySeed);
}

CryptoResult<std::string> CryptoUtil::AESDecrypt(std::span<const uint8_t> cipher,
                                                 std::string_view ivSeed,
                                                 std::string_view keySeed) {
  const SeededKey seeded = DeriveSeeded(ivSeed, keySeed);
  return DecryptToText(cipher, seeded.iv(), seeded.key);
}

CryptoResult<std::string> CryptoUtil::AESDecrypt(std::span<const uint8_t> cipher,
                                                 std::span<const uint8_t> iv,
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
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] ^= b[j];
    if (++j == b.size()) j = 0;
  }
}

std::string CryptoUtil::ReadUtf8(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  size_t i = 0;
  size_t clean_from = 0;  // start of the valid run not yet copied
  while (i < bytes.size()) {
    // Save files and bodies are mostly ASCII: skip such runs a word at a time.
    while (i + 8 <= bytes.size()) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i < bytes.size() && bytes[i] < 0x80) {
      ++i;
      continue;
    }
    if (i >= bytes.size()) break;
    const int n = SequenceAt(bytes.subspan(i));
    if (n > 0) {
      i += static_cast<size_t>(n);
      continue;
    }
    text.append(Engine::AsText(bytes.subspan(clean_from, i - clean_from)));
    text.append(kReplacement);
    i += static_cast<size_t>(-n);
    clean_from = i;
  }
  text.append(Engine::AsText(bytes.subspan(clean_from)));
  return text;
}

}  // namespace Velmo::Util
