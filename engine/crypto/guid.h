// Random (version 4) GUIDs and their two text forms: "D", 36 characters in
// groups 8-4-4-4-12, and "N", the same 32 digits without hyphens. Both are
// lowercase hexadecimal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/crypto/crypto_result.h"

namespace Velmo::Engine {

enum class GuidFormat { D, N };

class Guid {
 public:
  // All zeros; NewGuid gives a random one.
  Guid() = default;
  explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  // Fails only when the random generator does.
  static CryptoResult<Guid> NewGuid();

  const std::array<uint8_t, 16>& bytes() const { return bytes_; }
  std::string ToString(GuidFormat format = GuidFormat::D) const;

  friend bool operator==(const Guid&, const Guid&) = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

// A new random GUID as text: the form most callers want.
CryptoResult<std::string> NewGuidString(GuidFormat format = GuidFormat::D);

}  // namespace Velmo::Engine
