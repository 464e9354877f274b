// The manifest of a bundle group: every bundle of the group with its
// complete (already flattened) dependency list, and which bundles carry a
// language variant. Stored as the asset "assetbundlemanifest" of the group's
// "root" bundle. Parsed once when the asset is loaded; immutable after.
//
// Payload: "VLMM", u32 bundle count, then per bundle: u16 name length, the
// name, u8 flags (1 = carries a variant), u32 dependency count, and that
// many names (u16 length, bytes). Dependencies are names, not indexes: a
// bundle may need one of another group, which this manifest does not list.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/bundle_asset.h"
#include "engine/io/io_result.h"

namespace Velmo::Engine {

struct ManifestBundle {
  std::string name;
  bool hasVariant = false;
  // Every bundle this one needs, direct and indirect, without repeats.
  std::vector<std::string> dependencies;
};

struct ManifestData {
  std::vector<ManifestBundle> bundles;

  // Reads a manifest payload; every malformed or out-of-range part fails.
  static IoResult<ManifestData> Parse(std::span<const std::uint8_t> payload);
  // Empty or repeated names are an error, so a written manifest always
  // reads back.
  IoResult<std::vector<std::uint8_t>> Encode() const;
};

class AssetBundleManifest final : public BundleAsset {
 public:
  static IoResult<std::shared_ptr<AssetBundleManifest>> Create(std::string name, BundleBuffer buffer,
                                                               std::span<const std::uint8_t> payload);

  std::vector<std::string> GetAllAssetBundles() const;
  // Empty for a bundle the manifest does not list.
  std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;

 private:
  AssetBundleManifest(std::string name, BundleBuffer buffer, std::span<const std::uint8_t> payload, ManifestData data);
  void OnRelease() override;

  ManifestData data_;
  std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace Velmo::Engine
