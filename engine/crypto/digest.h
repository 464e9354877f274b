// SHA-256 and SHA-512: one-shot over a buffer, and a stream that takes the
// data in chunks (large files, or one digest over several buffers) and can be
// reused after each Final.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/crypto/openssl_support.h"

namespace Velmo::Engine {

using Sha256Digest = std::array<uint8_t, 32>;
using Sha512Digest = std::array<uint8_t, 64>;

Sha256Digest Sha256(std::span<const uint8_t> data);
Sha256Digest Sha256(std::string_view text);
Sha512Digest Sha512(std::span<const uint8_t> data);
Sha512Digest Sha512(std::string_view text);

enum class DigestAlgorithm { Sha256, Sha512 };

class DigestStream {
 public:
  explicit DigestStream(DigestAlgorithm algorithm);
  DigestStream(DigestStream&&) noexcept = default;
  DigestStream& operator=(DigestStream&&) noexcept = default;

  DigestAlgorithm algorithm() const { return algorithm_; }
  // 32 or 64.
  size_t DigestSize() const;

  void Update(std::span<const uint8_t> data);
  void Update(std::string_view text);
  // Writes the digest into out (at least DigestSize() bytes) and starts
  // over, so the same stream serves the next message.
  void Final(std::span<uint8_t> out);

 private:
  void Restart();

  DigestAlgorithm algorithm_;
  Detail::MdCtxPtr ctx_;
};

}  // namespace Velmo::Engine
