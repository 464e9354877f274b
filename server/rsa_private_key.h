// The server's RSA key for the registration mask: loaded once from a PEM file
// at start-up, then used read-only by every worker thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace Velmo::Server {

class RsaPrivateKey {
 public:
  RsaPrivateKey() = default;
  RsaPrivateKey(RsaPrivateKey&&) noexcept = default;
  RsaPrivateKey& operator=(RsaPrivateKey&&) noexcept = default;
  ~RsaPrivateKey();

  // Reads a PEM private key; false (with the key left empty) when the file is
  // missing, unreadable or not an RSA key.
  bool LoadPemFile(const std::string& path);
  bool IsLoaded() const { return static_cast<bool>(key_); }

  // RSA PKCS#1 v1.5 decryption; nullopt for a cipher text that does not
  // decrypt under this key.
  std::optional<std::string> Decrypt(std::string_view cipher) const;

  // The public half in the XML key-value form clients are configured with.
  std::string PublicKeyXml() const;

 private:
  struct Free {
    void operator()(EVP_PKEY* key) const;
  };
  std::unique_ptr<EVP_PKEY, Free> key_;
};

}  // namespace Velmo::Server
