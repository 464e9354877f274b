/*
 * Answers whether catalogs and bundles must be fetched by setting a group's version save against
 * the files in the cache, and keeps that save up to date. The constructor loads the save and
 * splits it into a stored and a working record: the questions read the working one, and the stored
 * one gets written. Both point to the same bundle table, so a table change only needs a save,
 * while the version and the catalog name must be set in both. Finished bundles are saved through a
 * deferred write, which the direct saves and the deletion drop first.
 */
#include "assets/cache/download_asset_version_manager.h"

#include <utility>

#include "assets/cache/cache_sync.h"
#include "engine/core/console.h"

namespace Velmo::Networking::DownloadAsset {

bool DownloadAssetSaveDataController::Load() {
  if (!controller_.Load()) return false;
  DownloadAssetSaveData& record = controller_.data();
  if (!record.versions) record.versions = std::make_shared<DownloadAssetVersions>();
  if (!record.HasOnlySafeFileNames()) {
    Engine::Console::Warning("Version save " + controller_.hashFileName() +
                             " names a file outside the cache; starting from an empty save");
    return false;
  }
  return true;
}

bool DownloadAssetSaveDataController::Save() {
  DownloadAssetSaveData& record = controller_.data();
  if (record.versions) record.versions->PrepareWrite();
  return controller_.Save();
}

DownloadAssetVersionManager::DownloadAssetVersionManager(std::unique_ptr<IDownloadAssetSaveDataController> localSave)
    : _localSave(std::move(localSave)) {
  if (!_localSave->Load()) _localSave->Delete();
  MakeWorkingRecord();
}

void DownloadAssetVersionManager::MakeWorkingRecord() {
  DownloadAssetSaveData& stored = _localSave->data();
  // versions() dereferences this pointer unchecked, so it must be set even when the load failed or
  // the save was deleted.
  if (!stored.versions) stored.versions = std::make_shared<DownloadAssetVersions>();
  _data = DownloadAssetSaveData{};
  _data.resourceVersion = stored.resourceVersion;
  _data.csvFileName = stored.csvFileName;
  _data.versions = stored.versions;
}

void DownloadAssetVersionManager::ExecuteSave(const std::string& version, const std::string& fileName) {
  DownloadAssetSaveData& stored = _localSave->data();
  stored.csvFileName = fileName;
  stored.resourceVersion = version;
  // A save lost to a power loss before the flush only costs fetches again.
  CacheSync::instance().DropDeferred(this);
  const CacheSync::Scope gathered;
  _localSave->Save();
}

bool DownloadAssetVersionManager::IsNeedDownloadCatalog(std::string_view version) const {
  if (!DownloadAssetFileUtil::ExistsInCache(_data.csvFileName)) return true;
  return IsNeedUpdateVersion(version);
}

// The file itself is not looked at here; both IsNeedDownloadBundle overloads test it first. An
// entry with flag 0 and hash a1 is current for a row with hash a1, but a row with hash b2 needs a
// download.
bool DownloadAssetVersionManager::IsNeedDownloadBySaveData(const DTODownloadAsset& info) const {
  const DownloadAssetFileSaveData* entry = versions().Find(info.identify());
  if (entry == nullptr) return true;
  if (entry->isNeedownload != 0) return true;
  return entry->hash != info.hash;
}

bool DownloadAssetVersionManager::IsNeedDownloadBundle(const DTODownloadAsset& info) const {
  if (!DownloadAssetFileUtil::Exists(info.name, info.hash)) return true;
  return IsNeedDownloadBySaveData(info);
}

bool DownloadAssetVersionManager::IsNeedDownloadBundle(const DTODownloadAsset& info,
                                                       const CacheListing& fileList) const {
  if (fileList.count(info.hash) == 0) return true;
  return IsNeedDownloadBySaveData(info);
}

std::vector<std::string> DownloadAssetVersionManager::CreateNotExistFileListInStorage() const {
  std::vector<std::string> missing;
  const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
  for (const auto& [name, entry] : versions().datas()) {
    // What is collected is the hash, which is the file's name in the cache, not the bundle name.
    // Two entries with the same missing hash are listed twice.
    if (listing.count(entry.hash) == 0) missing.push_back(entry.hash);
  }
  return missing;
}

void DownloadAssetVersionManager::UpdateBundleVersion(const DTODownloadAsset& info) {
  // An entry already at flag 0 with this hash changes nothing, so no save is queued for it.
  if (!versions().IsNeedUpdate(info.identify(), info.hash, 0)) return;
  versions().Update(info.identify(), info.hash, 0);
  // The stored record shares the working table. Written at the end of the
  // frame (once for every bundle the frame finished), so a killed run
  // keeps the entry; flushed to the disk with the bundle's file.
  CacheSync::instance().Defer(this, [this, alive = std::weak_ptr<int>(_alive)] {
    // The lambda holds a plain pointer to the manager, so _localSave may be touched only while the
    // weak pointer still lives.
    if (!alive.expired()) _localSave->Save();
  });
}

std::optional<DownloadAssetFileSaveData> DownloadAssetVersionManager::FindFileSaveData(std::string_view name) const {
  const DownloadAssetFileSaveData* entry = versions().Find(name);
  if (entry == nullptr) return std::nullopt;
  return *entry;
}

void DownloadAssetVersionManager::DestorySaveData() {
  // A save still waiting for the end of the frame would write the file back after the deletion.
  CacheSync::instance().DropDeferred(this);
  _localSave->Delete();
  MakeWorkingRecord();
}

void DownloadAssetVersionManager::UpdateNeedDownloadFlag(const IBundleCatalogReader& catalog) {
  const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
  for (const DTODownloadAsset* row : catalog.infos()) {
    if (!IsNeedDownloadBundle(*row, listing)) continue;
    const DownloadAssetFileSaveData* old = versions().Find(row->identify());
    // The hash is copied before Update, which may overwrite the entry that old points to, or move
    // it as the table grows.
    const std::string oldHash = old != nullptr ? old->hash : std::string();
    versions().Update(row->name, row->hash, 1);
    // A superseded file of this bundle does not stay on the device.
    if (!oldHash.empty() && oldHash != row->hash) DownloadAssetFileUtil::DeleteCache(oldHash);
  }
  // The save below writes the shared table, with everything a waiting save would have written.
  CacheSync::instance().DropDeferred(this);
  const CacheSync::Scope gathered;
  _localSave->Save();
}

// The download flag is not consulted, so a file marked for download still counts as existing.
bool DownloadAssetVersionManager::IsExistCacheFindFromSaveData(std::string_view name) const {
  const DownloadAssetFileSaveData* entry = versions().Find(name);
  return entry != nullptr && DownloadAssetFileUtil::ExistsInCache(entry->hash);
}

std::string DownloadAssetVersionManager::FetchHashFromSaveData(std::string_view name) const {
  const DownloadAssetFileSaveData* entry = versions().Find(name);
  return entry != nullptr ? entry->hash : std::string();
}

void DownloadAssetVersionManager::StoreCatalogData(const std::string& version, const std::string& fileName) {
  _data.csvFileName = fileName;
  _data.resourceVersion = version;
  ExecuteSave(version, fileName);
}

}  // namespace Velmo::Networking::DownloadAsset
