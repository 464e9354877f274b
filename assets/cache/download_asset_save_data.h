// The version save of one bundle group: which catalog is in the cache and,
// per bundle, which file of it is there and whether it must be fetched.
// Stored as plain JSON by field name in the persistent data folder.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmo::Networking::DownloadAsset {

struct DownloadAssetFileSaveData {
  // 1: the cached file is missing or stale; 0: it is current.
  std::int32_t isNeedownload = 1;
  std::string hash;
};
BOOST_DESCRIBE_STRUCT(DownloadAssetFileSaveData, (), (isNeedownload, hash))

// Bundle name -> entry, stored as the two parallel lists `_keys` and
// `_values`. The table is built from the lists on first use (from the
// first min(len) pairs, a later repeat of a name replacing the earlier
// entry) and written back into them by PrepareWrite.
class DownloadAssetVersions {
 public:
  std::vector<std::string> _keys;
  std::vector<DownloadAssetFileSaveData> _values;

  bool Contains(std::string_view name) const;
  // The entry, or none.
  DownloadAssetFileSaveData* Find(std::string_view name);
  const DownloadAssetFileSaveData* Find(std::string_view name) const;
  bool TryGetValue(std::string_view name, DownloadAssetFileSaveData& out) const;
  // The entry, created with the defaults when missing.
  DownloadAssetFileSaveData& operator[](std::string_view name);
  // Every entry, in table order.
  std::vector<std::pair<std::string, DownloadAssetFileSaveData>> datas() const;
  std::size_t size() const;

  // False only when an entry exists with this flag and this hash.
  bool IsNeedUpdate(std::string_view name, std::string_view hash, std::int32_t flag) const;
  void Update(std::string_view name, std::string_view hash, std::int32_t flag);

  // Refills `_keys` and `_values` from the table, in table order.
  void PrepareWrite();

 private:
  void Build() const;

  mutable bool built_ = false;
  mutable std::vector<std::pair<std::string, DownloadAssetFileSaveData>> table_;
  mutable std::unordered_map<std::string, std::size_t> index_;

  BOOST_DESCRIBE_CLASS(DownloadAssetVersions, (), (_keys, _values), (), ())
};

struct DownloadAssetSaveData {
  static constexpr std::string_view kSaveTypeName = "Velmo.Networking.DownloadAsset.DownloadAssetSaveData";

  std::string resourceVersion;
  // Shared between the stored and the working record of a version manager.
  std::shared_ptr<DownloadAssetVersions> versions = std::make_shared<DownloadAssetVersions>();
  std::string csvFileName;

  // Whether every name in the save that becomes a file path (the catalog
  // file name, the entries' hashes) is a plain file name; empty ones are
  // fine. A save that fails this is treated like one that does not read.
  bool HasOnlySafeFileNames() const;
};
BOOST_DESCRIBE_STRUCT(DownloadAssetSaveData, (), (resourceVersion, versions, csvFileName))

// Reads a version save from its JSON text; false with `error` set when the
// text does not read or names an unsafe file.
bool ParseDownloadAssetSaveData(std::string_view json, DownloadAssetSaveData& out, std::string& error);

}  // namespace Velmo::Networking::DownloadAsset
