/*
 * Holds the saved versions in two forms: parallel key and value lists for the save, and a table
 * with an index for lookups. Build fills the table from the lists on first use, and PrepareWrite
 * copies it back, so updates reach the lists only then. The index stores positions in the table,
 * so entries must not be moved or removed without rebuilding it.
 */
#include "assets/cache/download_asset_save_data.h"

#include <algorithm>

#include "assets/cache/cache_file_name.h"
#include "engine/json/record_mapper.h"

namespace Velmo::Networking::DownloadAsset {

void DownloadAssetVersions::Build() const {
  if (built_) return;
  built_ = true;
  table_.clear();
  index_.clear();
  // A key or value without a partner is dropped: 3 keys and 2 values give 2 entries.
  const std::size_t pairs = std::min(_keys.size(), _values.size());
  table_.reserve(pairs);
  index_.reserve(pairs);
  for (std::size_t i = 0; i < pairs; ++i) {
    // A repeated name keeps its first position but takes the last value: keys A, B, A with values
    // 1, 2, 3 give A=3, B=2.
    auto [it, added] = index_.try_emplace(_keys[i], table_.size());
    if (added) {
      table_.emplace_back(_keys[i], _values[i]);
    } else {
      table_[it->second].second = _values[i];
    }
  }
}

bool DownloadAssetVersions::Contains(std::string_view name) const { return Find(name) != nullptr; }

DownloadAssetFileSaveData* DownloadAssetVersions::Find(std::string_view name) {
  Build();
  auto it = index_.find(std::string(name));
  // Points into the table, so adding a name through operator[] can invalidate it.
  return it == index_.end() ? nullptr : &table_[it->second].second;
}

const DownloadAssetFileSaveData* DownloadAssetVersions::Find(std::string_view name) const {
  return const_cast<DownloadAssetVersions*>(this)->Find(name);
}

bool DownloadAssetVersions::TryGetValue(std::string_view name, DownloadAssetFileSaveData& out) const {
  const DownloadAssetFileSaveData* entry = Find(name);
  if (entry == nullptr) return false;
  out = *entry;
  return true;
}

DownloadAssetFileSaveData& DownloadAssetVersions::operator[](std::string_view name) {
  if (DownloadAssetFileSaveData* entry = Find(name)) return *entry;
  // Find has already run Build, so the size taken here, before the append, is the new entry's
  // position.
  index_.emplace(std::string(name), table_.size());
  table_.emplace_back(std::string(name), DownloadAssetFileSaveData{});
  return table_.back().second;
}

std::vector<std::pair<std::string, DownloadAssetFileSaveData>> DownloadAssetVersions::datas() const {
  Build();
  return table_;
}

std::size_t DownloadAssetVersions::size() const {
  Build();
  return table_.size();
}

bool DownloadAssetVersions::IsNeedUpdate(std::string_view name, std::string_view hash, std::int32_t flag) const {
  const DownloadAssetFileSaveData* entry = Find(name);
  return !(entry != nullptr && entry->isNeedownload == flag && entry->hash == hash);
}

void DownloadAssetVersions::Update(std::string_view name, std::string_view hash, std::int32_t flag) {
  DownloadAssetFileSaveData& entry = (*this)[name];
  entry.isNeedownload = flag;
  entry.hash = std::string(hash);
}

void DownloadAssetVersions::PrepareWrite() {
  // Needed even if nothing was looked up: without it the lists just loaded would be cleared and
  // saved empty.
  Build();
  _keys.clear();
  _values.clear();
  _keys.reserve(table_.size());
  _values.reserve(table_.size());
  for (const auto& [name, entry] : table_) {
    _keys.push_back(name);
    _values.push_back(entry);
  }
}

bool DownloadAssetSaveData::HasOnlySafeFileNames() const {
  if (!csvFileName.empty() && !IsSafeCacheFileName(csvFileName)) return false;
  if (!versions) return true;
  for (const auto& [name, entry] : versions->datas()) {
    // An empty hash is accepted, as it names no file.
    if (!entry.hash.empty() && !IsSafeCacheFileName(entry.hash)) return false;
  }
  return true;
}

bool ParseDownloadAssetSaveData(std::string_view json, DownloadAssetSaveData& out, std::string& error) {
  // Read into a local record, so a failure leaves the caller's data as it was.
  DownloadAssetSaveData record;
  Engine::Json::ReadResult read = Engine::Json::Read(json, record);
  if (!read) {
    error = read.Text();
    return false;
  }
  // After success the versions pointer is set even if the save had none.
  if (!record.versions) record.versions = std::make_shared<DownloadAssetVersions>();
  if (!record.HasOnlySafeFileNames()) {
    error = "the version save names a file outside the cache";
    return false;
  }
  out = std::move(record);
  return true;
}

}  // namespace Velmo::Networking::DownloadAsset
