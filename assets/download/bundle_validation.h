// The check of a bundle file while it streams in: the SHA-256 of the row
// name's UTF-8 bytes followed by the file's bytes as delivered (still
// scrambled), compared with the row's validation hash once the body is
// whole. The bytes are digested in the same pass that writes them to the
// incoming file, so no file is read back and no body is held in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "assets/download/download_request.h"
#include "engine/crypto/digest.h"

namespace Velmo::Networking::DownloadAsset {

class BundleValidation : public Download::IBodyCheck {
 public:
  BundleValidation(std::string identify, std::string expected);

  void Begin() override;
  void Append(std::span<const std::uint8_t> bytes) override;
  bool Accept() override;

  // Whether the last transfer ended in a refused file; reading it clears
  // it, so the next failure of the request is judged on its own.
  bool TakeRejected() { return std::exchange(_rejected, false); }

 private:
  std::string _identify;
  std::string _expected;
  Engine::DigestStream _digest;
  bool _rejected = false;
};

}  // namespace Velmo::Networking::DownloadAsset
