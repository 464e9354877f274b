#include "engine/crypto/hmac.h"

#include <openssl/core_names.h>
#include <openssl/params.h>

#include "engine/crypto/openssl_support.h"

namespace Velmo::Engine {

HmacSha1Digest HmacSha1(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  Detail::MacCtxPtr ctx(EVP_MAC_CTX_new(Detail::HmacMac()));
  if (!ctx) Detail::FatalOpenSslFailure("EVP_MAC_CTX_new");

  char digest[] = "SHA1";
  OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                         OSSL_PARAM_construct_end()};
  // An empty key is legal HMAC (it pads to a block of zeros), but OpenSSL
  // takes a null key pointer as "no key given"; hand it a real address.
  static const uint8_t kNoKey = 0;
  const uint8_t* key_data = key.empty() ? &kNoKey : key.data();
  if (EVP_MAC_init(ctx.get(), key_data, key.size(), params) != 1 ||
      EVP_MAC_update(ctx.get(), data.data(), data.size()) != 1) {
    Detail::FatalOpenSslFailure("HMAC-SHA1");
  }
  HmacSha1Digest out{};
  size_t size = 0;
  if (EVP_MAC_final(ctx.get(), out.data(), &size, out.size()) != 1 || size != out.size()) {
    Detail::FatalOpenSslFailure("HMAC-SHA1");
  }
  return out;
}

}  // namespace Velmo::Engine
