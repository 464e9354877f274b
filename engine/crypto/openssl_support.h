// Shared plumbing of the OpenSSL calls in this folder: algorithms fetched
// once per process, owning handles, and OpenSSL's error queue as text.
// Internal to engine/crypto.
#pragma once

#include <openssl/evp.h>

#include <memory>
#include <string>
#include <string_view>

namespace Velmo::Engine::Detail {

// Fetched on first use and kept for the life of the process. Fetching once
// spares every call the name lookup that the implicit forms (EVP_sha256())
// repeat each time a context is initialised.
const EVP_MD* Sha256Md();
const EVP_MD* Sha512Md();
const EVP_CIPHER* Aes256CbcCipher();
EVP_MAC* HmacMac();

struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct MacCtxFree {
  void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
};
struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using MacCtxPtr = std::unique_ptr<EVP_MAC_CTX, MacCtxFree>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

// Drains OpenSSL's error queue of this thread into one line, so that a
// failure does not leave stale entries for the next call to trip over.
std::string TakeOpenSslErrors(std::string_view context);

// Digests and MACs over memory cannot fail short of the process running
// out of memory or OpenSSL missing its default provider; both are fatal
// set-up faults, reported on stderr before the process stops.
[[noreturn]] void FatalOpenSslFailure(std::string_view context);

}  // namespace Velmo::Engine::Detail
