// An RSA public key read from the XML key-value form
//   <RSAKeyValue><Modulus>b64</Modulus><Exponent>b64</Exponent></RSAKeyValue>
// (big-endian integers in Base64), and encryption under it with PKCS#1 v1.5
// padding: how the client hands the game server its one-time secrets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_result.h"
#include "engine/crypto/openssl_support.h"

namespace Velmo::Engine {

class RsaPublicKey {
 public:
  // MalformedKey when the text is not that form or the numbers cannot make
  // a key. Whitespace between the elements and inside the Base64 (line
  // breaks of a pasted key) is allowed; other child elements, such as the
  // private parts of a full key, are ignored.
  static CryptoResult<RsaPublicKey> FromXml(std::string_view xml);

  RsaPublicKey(RsaPublicKey&&) noexcept = default;
  RsaPublicKey& operator=(RsaPublicKey&&) noexcept = default;

  // The length of the modulus in bytes; every cipher text has this length.
  size_t ModulusSize() const { return modulus_size_; }
  // PKCS#1 v1.5 leaves 11 bytes of each block to its padding.
  size_t MaxPlainSize() const { return modulus_size_ > 11 ? modulus_size_ - 11 : 0; }

  // PKCS#1 v1.5 encryption (block type 2, random non-zero padding).
  // InputTooLong when data is longer than MaxPlainSize().
  CryptoResult<Bytes> EncryptPkcs1(std::span<const uint8_t> data) const;

 private:
  RsaPublicKey(Detail::PkeyPtr key, size_t modulus_size) : key_(std::move(key)), modulus_size_(modulus_size) {}

  Detail::PkeyPtr key_;
  size_t modulus_size_ = 0;
};

// Reads the key and encrypts in one step.
CryptoResult<Bytes> RsaEncryptPkcs1(std::string_view xml_key, std::span<const uint8_t> data);

}  // namespace Velmo::Engine
