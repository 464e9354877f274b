/*
 * Keeps the fetched OpenSSL algorithms in function-local statics, which C++ initialises once even
 * when threads race for the first call, and turns queued errors into text. A failed fetch stops
 * the process, so the getters do not return null.
 */
#include "engine/crypto/openssl_support.h"

#include <openssl/err.h>

#include <cstdio>
#include <cstdlib>

namespace Velmo::Engine::Detail {

namespace {

// The null arguments choose the default library context and no property query.
const EVP_MD* FetchMd(const char* name) {
  EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
  if (md == nullptr) FatalOpenSslFailure(name);
  return md;
}

}  // namespace

const EVP_MD* Sha256Md() {
  static const EVP_MD* md = FetchMd("SHA2-256");
  return md;
}

const EVP_MD* Sha512Md() {
  static const EVP_MD* md = FetchMd("SHA2-512");
  return md;
}

const EVP_CIPHER* Aes256CbcCipher() {
  static const EVP_CIPHER* cipher = [] {
    EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (fetched == nullptr) FatalOpenSslFailure("AES-256-CBC");
    return fetched;
  }();
  return cipher;
}

EVP_MAC* HmacMac() {
  static EVP_MAC* mac = [] {
    EVP_MAC* fetched = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (fetched == nullptr) FatalOpenSslFailure("HMAC");
    return fetched;
  }();
  return mac;
}

std::string TakeOpenSslErrors(std::string_view context) {
  std::string text(context);
  bool first = true;
  // ERR_get_error removes the oldest entry and returns 0 once the queue is empty. Two entries
  // after the context "AES encrypt" read "AES encrypt: first; second"; with none, the context
  // comes back alone.
  while (unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof buffer);
    text += first ? ": " : "; ";
    text += buffer;
    first = false;
  }
  return text;
}

void FatalOpenSslFailure(std::string_view context) {
  std::string text = TakeOpenSslErrors(context);
  std::fprintf(stderr, "[Velmo][ERR] OpenSSL failed: %s\n", text.c_str());
  std::abort();
}

}  // namespace Velmo::Engine::Detail
