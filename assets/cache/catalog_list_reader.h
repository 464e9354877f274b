// Reads a group catalog file: a bundle (not head-scrambled) holding one
// serialized list asset named like the file, whose rows become the group's
// keyed catalog. The fixture builder writes the same layout.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cache/download_asset_records.h"

namespace Velmo::Networking::AssetBundle {

class AssetBundleUtil {
 public:
  // SHA-256 hex of the group name followed by "_assetbundle_list".
  static std::string CreateAssetBundleCatalogFileHash(std::string_view group);
};

struct CatalogReadResult {
  std::shared_ptr<DownloadAsset::DTOAssetBundleContainer> container;  // none on failure
  std::string error;
  bool ok() const { return container != nullptr; }
};

// Every failure (not a bundle, no list asset of that name, a list that does
// not read, a repeated name, an unsafe hash) gives no container and a text;
// the caller reports it as a catalog that cannot be read. The bundle is
// unloaded before this returns.
CatalogReadResult ReadCatalogList(std::vector<std::uint8_t> bytes, std::string_view listAssetName);

// The bytes of a catalog file for these rows (fixture builder and tests).
std::vector<std::uint8_t> WriteCatalogList(const std::vector<DownloadAsset::DTOAssetBundle>& rows,
                                           std::string_view listAssetName);

}  // namespace Velmo::Networking::AssetBundle
