/*
 * Loads one RSA key through OpenSSL, decrypts with it and writes its public numbers as XML.
 * LoadPemFile must succeed first; until then Decrypt gives nullopt and PublicKeyXml an empty
 * string.
 */
#include "server/rsa_private_key.h"

#include "server/wire_crypto.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <vector>

namespace Velmo::Server {

void RsaPrivateKey::Free::operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }

RsaPrivateKey::~RsaPrivateKey() = default;

bool RsaPrivateKey::LoadPemFile(const std::string& path) {
  // Dropped first, so a failed reload leaves no key rather than the earlier one.
  key_.reset();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  if (key == nullptr) return false;
  // A PEM file can hold other kinds of key, such as EC. At this point key_ does not own the key
  // yet, so it has to be freed by hand.
  if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) {
    EVP_PKEY_free(key);
    return false;
  }
  key_.reset(key);
  return true;
}

std::optional<std::string> RsaPrivateKey::Decrypt(std::string_view cipher) const {
  if (!key_) return std::nullopt;
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key_.get(), nullptr);
  if (ctx == nullptr) return std::nullopt;
  std::optional<std::string> result;
  const auto* in = reinterpret_cast<const unsigned char*>(cipher.data());
  std::size_t length = 0;
  // The first decrypt call has no output buffer and only reports the room needed, e.g. 256 bytes
  // for a 2048-bit key. The second writes the text and sets its true length, to which the string
  // is then cut.
  if (EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_decrypt(ctx, nullptr, &length, in, cipher.size()) == 1) {
    std::string plain(length, '\0');
    if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length, in, cipher.size()) == 1) {
      plain.resize(length);
      result = std::move(plain);
    }
  }
  EVP_PKEY_CTX_free(ctx);
  return result;
}

namespace {

// Encodes the big-endian bytes without leading zeros: the exponent 65537 is 01 00 01 and becomes
// "AQAB".
std::string BigNumBase64(const BIGNUM* number) {
  std::vector<unsigned char> bytes(static_cast<std::size_t>(BN_num_bytes(number)));
  BN_bn2bin(number, bytes.data());
  return WireCrypto::Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string RsaPrivateKey::PublicKeyXml() const {
  if (!key_) return {};
  BIGNUM* modulus = nullptr;
  BIGNUM* exponent = nullptr;
  std::string xml;
  // Both pointers start null, so OpenSSL allocates the numbers. BN_free accepts null, so the frees
  // below also hold when a lookup fails.
  if (EVP_PKEY_get_bn_param(key_.get(), OSSL_PKEY_PARAM_RSA_N, &modulus) == 1 &&
      EVP_PKEY_get_bn_param(key_.get(), OSSL_PKEY_PARAM_RSA_E, &exponent) == 1) {
    xml = "<RSAKeyValue><Modulus>" + BigNumBase64(modulus) + "</Modulus><Exponent>" + BigNumBase64(exponent) +
          "</Exponent></RSAKeyValue>";
  }
  BN_free(modulus);
  BN_free(exponent);
  return xml;
}

}  // namespace Velmo::Server
