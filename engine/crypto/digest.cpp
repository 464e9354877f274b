/*
 * Computes SHA-2 digests in one call or through a stream, with the text overloads forwarding to
 * the byte ones. The stream's constructor and Final both end in Restart, so the context is ready
 * for Update after either. OpenSSL failures stop the process, which is why no function here
 * returns an error.
 */
#include "engine/crypto/digest.h"

#include "engine/crypto/bytes.h"

namespace Velmo::Engine {

namespace {

const EVP_MD* MdOf(DigestAlgorithm algorithm) {
  return algorithm == DigestAlgorithm::Sha256 ? Detail::Sha256Md() : Detail::Sha512Md();
}

// N has to equal the digest length of `md`, because EVP_Digest is not told how large `out` is.
template <size_t N>
std::array<uint8_t, N> OneShot(const EVP_MD* md, std::span<const uint8_t> data) {
  std::array<uint8_t, N> out{};
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1 || size != N) {
    Detail::FatalOpenSslFailure("EVP_Digest");
  }
  return out;
}

}  // namespace

Sha256Digest Sha256(std::span<const uint8_t> data) { return OneShot<32>(Detail::Sha256Md(), data); }

Sha256Digest Sha256(std::string_view text) { return Sha256(AsBytes(text)); }

Sha512Digest Sha512(std::span<const uint8_t> data) { return OneShot<64>(Detail::Sha512Md(), data); }

Sha512Digest Sha512(std::string_view text) { return Sha512(AsBytes(text)); }

DigestStream::DigestStream(DigestAlgorithm algorithm) : algorithm_(algorithm), ctx_(EVP_MD_CTX_new()) {
  if (!ctx_) Detail::FatalOpenSslFailure("EVP_MD_CTX_new");
  Restart();
}

size_t DigestStream::DigestSize() const { return algorithm_ == DigestAlgorithm::Sha256 ? 32 : 64; }

void DigestStream::Restart() {
  if (EVP_DigestInit_ex2(ctx_.get(), MdOf(algorithm_), nullptr) != 1) {
    Detail::FatalOpenSslFailure("EVP_DigestInit_ex2");
  }
}

void DigestStream::Update(std::span<const uint8_t> data) {
  // An empty chunk adds nothing to the digest, and its span may hold a null pointer, so OpenSSL is
  // not called.
  if (data.empty()) return;
  if (EVP_DigestUpdate(ctx_.get(), data.data(), data.size()) != 1) {
    Detail::FatalOpenSslFailure("EVP_DigestUpdate");
  }
}

void DigestStream::Update(std::string_view text) { Update(AsBytes(text)); }

void DigestStream::Final(std::span<uint8_t> out) {
  // A short buffer aborts before OpenSSL, which gets no buffer size, can write past its end.
  if (out.size() < DigestSize()) std::abort();
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(ctx_.get(), out.data(), &size) != 1) {
    Detail::FatalOpenSslFailure("EVP_DigestFinal_ex");
  }
  Restart();
}

}  // namespace Velmo::Engine
