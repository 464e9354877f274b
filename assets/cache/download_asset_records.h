// The rows of a group catalog and their keyed containers: one row per
// bundle file on the asset store, keyed by bundle name. Filled once when a
// catalog is read; never changed after.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_container.h"

namespace Velmo::Networking::DownloadAsset {

enum class BundleType : std::int32_t { none = 0, assetBundle = 1, zip = 2, master = 3, raw = 4 };

// The member whose name equals the text exactly; `none` for an empty text,
// nothing for a text that names no member.
std::optional<BundleType> ParseBundleType(std::string_view text);
std::string_view BundleTypeName(BundleType type);

struct DTODownloadAsset {
  virtual ~DTODownloadAsset() = default;

  std::int32_t id = 0;
  std::string name;
  std::string hash;
  std::string validationHash;
  std::string bundleType;
  // Bytes; 64-bit so that sums over a catalog cannot wrap.
  std::int64_t size = 0;

  // What every table of asset delivery keys a bundle by.
  virtual const std::string& identify() const { return name; }
  bool IsRaw() const { return bundleType == BundleTypeName(BundleType::raw); }
};
BOOST_DESCRIBE_STRUCT(DTODownloadAsset, (), (id, name, hash, validationHash, bundleType, size))

struct DTOAssetBundle : DTODownloadAsset {
  std::string variant;
  std::string nameHash;
};
BOOST_DESCRIBE_STRUCT(DTOAssetBundle, (DTODownloadAsset), (variant, nameHash))

// The record a catalog bundle holds, under the catalog's own file name.
struct AssetBundleCatalogListAsset {
  static constexpr std::string_view kTypeName = "Velmo.Networking.DownloadAsset.AssetBundleCatalogListAsset";
  std::vector<DTOAssetBundle> dataList;
};
BOOST_DESCRIBE_STRUCT(AssetBundleCatalogListAsset, (), (dataList))

// A master-data catalog row; its key is `path` + "/" + `name` without
// ".csv". No catalog of this kind is built at run time.
struct DTOMastarDataBundle : DTODownloadAsset {
  std::string path;
  const std::string& identify() const override;

 private:
  mutable std::string identify_;
};
BOOST_DESCRIBE_STRUCT(DTOMastarDataBundle, (DTODownloadAsset), (path))

// Keyed by "name". Besides the container's own rules, every row's `hash`
// must be a plain file name and its `size` not negative: a hash becomes a
// path in the cache folder, and a size feeds the free-space sum.
template <class TRow>
class DownloadAssetCatalogContainer : public DTO::CSVContainer<std::string, TRow> {
 public:
  std::string GetKeyColumnName() const override { return "name"; }

 protected:
  DTO::DTOResult CreateDictionary(std::vector<TRow> records) override;
};

class DTOAssetBundleContainer : public DownloadAssetCatalogContainer<DTOAssetBundle> {};
class DTODownloadAssetContainer : public DownloadAssetCatalogContainer<DTODownloadAsset> {};

class DTOMastarDataBundleContainer : public DownloadAssetCatalogContainer<DTOMastarDataBundle> {
 public:
  std::optional<std::string> FetchKey(const DTOMastarDataBundle& record) const override { return record.identify(); }
};

// The first row problem that makes a catalog unusable, or nothing.
std::optional<std::string> FindUnsafeCatalogRow(const DTODownloadAsset& row);

template <class TRow>
DTO::DTOResult DownloadAssetCatalogContainer<TRow>::CreateDictionary(std::vector<TRow> records) {
  for (const TRow& row : records) {
    if (auto problem = FindUnsafeCatalogRow(row)) {
      this->_dictionary.Clear();
      return DTO::DTOResult::Failure(DTO::DTOErrorCode::ParseFailed, *problem);
    }
  }
  return DTO::CSVContainer<std::string, TRow>::CreateDictionary(std::move(records));
}

}  // namespace Velmo::Networking::DownloadAsset
