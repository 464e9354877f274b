/*
 * Both directions take one path: check the sizes, set up a new context, feed the input in
 * int-sized chunks, let Final deal with the padding, then shrink the buffer to what was written.
 * `written` carries the output position from call to call, because an Update need not produce as
 * many bytes as it was given. A failure returns an error result in place of the buffer.
 */
#include "engine/crypto/aes_cbc.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/crypto/openssl_support.h"

namespace Velmo::Engine {

namespace {

// OpenSSL reads the key and IV through bare pointers with no length, so their sizes have to be
// checked before either init call. An empty `Bytes` stands for success; on failure the callers
// return this result as it is, since its type matches their own.
CryptoResult<Bytes> CheckSizes(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
  if (key.size() != kAesKeySize) {
    return CryptoResult<Bytes>::Fail(CryptoError::InvalidArgument,
                                     "AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
  }
  if (iv.size() != kAesBlockSize) {
    return CryptoResult<Bytes>::Fail(CryptoError::InvalidArgument,
                                     "AES IV must be 16 bytes, got " + std::to_string(iv.size()));
  }
  return Bytes{};
}

// EVP_*Update takes an int length; larger buffers go through in chunks of
// whole blocks so CBC chaining carries over from one chunk to the next.
constexpr size_t kMaxChunk = (size_t{INT_MAX} / kAesBlockSize - 1) * kAesBlockSize;

}  // namespace

CryptoResult<Bytes> AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                  std::span<const uint8_t> plain) {
  if (auto sizes = CheckSizes(key, iv); !sizes) return sizes;

  Detail::CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_EncryptInit_ex2(ctx.get(), Detail::Aes256CbcCipher(), key.data(), iv.data(), nullptr) != 1) {
    return CryptoResult<Bytes>::Fail(CryptoError::Internal, Detail::TakeOpenSslErrors("AES encrypt init"));
  }
  // Room for the padded result: 20 bytes give 20 / 16 * 16 + 16 = 32, and 16 bytes also give 32,
  // because input that already ends on a block boundary gains a whole block of padding.
  Bytes out(plain.size() / kAesBlockSize * kAesBlockSize + kAesBlockSize);
  size_t written = 0;
  // Empty plain text skips this loop, and Final alone then yields one block of padding.
  for (size_t offset = 0; offset < plain.size(); offset += kMaxChunk) {
    const size_t chunk = std::min(kMaxChunk, plain.size() - offset);
    int n = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data() + written, &n, plain.data() + offset, static_cast<int>(chunk)) != 1) {
      return CryptoResult<Bytes>::Fail(CryptoError::Internal, Detail::TakeOpenSslErrors("AES encrypt"));
    }
    written += static_cast<size_t>(n);
  }
  int n = 0;
  if (EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &n) != 1) {
    return CryptoResult<Bytes>::Fail(CryptoError::Internal, Detail::TakeOpenSslErrors("AES encrypt"));
  }
  written += static_cast<size_t>(n);
  out.resize(written);
  return out;
}

CryptoResult<Bytes> AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                  std::span<const uint8_t> cipher) {
  if (auto sizes = CheckSizes(key, iv); !sizes) return sizes;
  // Turning away partial blocks here is what lets a failure in Final be reported as bad padding.
  if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
    return CryptoResult<Bytes>::Fail(
        CryptoError::TruncatedCipherText,
        "AES cipher text must be a non-empty multiple of 16 bytes, got " + std::to_string(cipher.size()));
  }

  Detail::CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex2(ctx.get(), Detail::Aes256CbcCipher(), key.data(), iv.data(), nullptr) != 1) {
    return CryptoResult<Bytes>::Fail(CryptoError::Internal, Detail::TakeOpenSslErrors("AES decrypt init"));
  }
  // OpenSSL holds back the last block until Final, so the output never
  // needs more room than the input plus one block.
  Bytes out(cipher.size() + kAesBlockSize);
  size_t written = 0;
  for (size_t offset = 0; offset < cipher.size(); offset += kMaxChunk) {
    const size_t chunk = std::min(kMaxChunk, cipher.size() - offset);
    int n = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.data() + written, &n, cipher.data() + offset, static_cast<int>(chunk)) != 1) {
      return CryptoResult<Bytes>::Fail(CryptoError::Internal, Detail::TakeOpenSslErrors("AES decrypt"));
    }
    written += static_cast<size_t>(n);
  }
  // With 32 bytes of input, the loop has released 16 and Final adds the remaining 0 to 15, without
  // the padding.
  int n = 0;
  if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &n) != 1) {
    // The only way Final fails on whole blocks is a padding check.
    Detail::TakeOpenSslErrors("AES decrypt");
    // The drained queue text is dropped; the call above serves only to leave the queue empty.
    return CryptoResult<Bytes>::Fail(CryptoError::BadPadding,
                                     "AES padding check failed (wrong key or IV, or damaged data)");
  }
  written += static_cast<size_t>(n);
  out.resize(written);
  return out;
}

}  // namespace Velmo::Engine
