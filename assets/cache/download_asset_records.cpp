/*
 * Converts between bundle types and their texts, builds the key of master rows and checks catalog
 * rows before their hash becomes a path.
 */
#include "assets/cache/download_asset_records.h"

#include "assets/cache/cache_file_name.h"

namespace Velmo::Networking::DownloadAsset {

std::optional<BundleType> ParseBundleType(std::string_view text) {
  // Spelled out by hand: a new type must be added here as well as in BundleTypeName, or its text
  // will not parse.
  for (BundleType type :
       {BundleType::none, BundleType::assetBundle, BundleType::zip, BundleType::master, BundleType::raw}) {
    if (text == BundleTypeName(type)) return type;
  }
  if (text.empty()) return BundleType::none;
  return std::nullopt;
}

std::string_view BundleTypeName(BundleType type) {
  switch (type) {
    case BundleType::none: return "none";
    case BundleType::assetBundle: return "assetBundle";
    case BundleType::zip: return "zip";
    case BundleType::master: return "master";
    case BundleType::raw: return "raw";
  }
  return "none";
}

const std::string& DTOMastarDataBundle::identify() const {
  std::string plain = name;
  // Searches on from the cut, so "a.csv.csv" becomes "a"; with path "m" the key is "m/a".
  for (size_t at = plain.find(".csv"); at != std::string::npos; at = plain.find(".csv", at)) plain.erase(at, 4);
  identify_ = path.empty() ? plain : path + "/" + plain;
  return identify_;
}

std::optional<std::string> FindUnsafeCatalogRow(const DTODownloadAsset& row) {
  if (!IsSafeCacheFileName(row.hash)) return "unsafe file name in the catalog. : " + row.hash;
  if (row.size < 0) return "negative size in the catalog. : " + row.name;
  return std::nullopt;
}

// Only a whole name of "." or ".." is refused for its dots; "a..b" passes, while slashes,
// backslashes and spaces do not.
bool IsSafeCacheFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const bool ok =
        (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace Velmo::Networking::DownloadAsset
