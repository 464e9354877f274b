#include "assets/download/bundle_validation.h"

#include "engine/crypto/bytes.h"

namespace Velmo::Networking::DownloadAsset {

BundleValidation::BundleValidation(std::string identify, std::string expected)
    : _identify(std::move(identify)), _expected(std::move(expected)), _digest(Engine::DigestAlgorithm::Sha256) {}

void BundleValidation::Begin() {
  // A retry sends the whole body again: whatever an earlier transfer
  // digested is dropped with the old stream.
  _digest = Engine::DigestStream(Engine::DigestAlgorithm::Sha256);
  _digest.Update(_identify);
  _rejected = false;
}

void BundleValidation::Append(std::span<const std::uint8_t> bytes) { _digest.Update(bytes); }

bool BundleValidation::Accept() {
  Engine::Sha256Digest out{};
  _digest.Final(out);
  _rejected = Engine::ToHex(out) != _expected;
  return !_rejected;
}

}  // namespace Velmo::Networking::DownloadAsset
