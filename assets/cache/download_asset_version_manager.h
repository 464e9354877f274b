// The version manager of one bundle group: owns the group's version save
// and answers whether the catalog or a bundle must be downloaded. Made with
// its group controller; every answer looks at the save and the cache folder
// on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cache/bundle_catalog_reader.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/cache/download_asset_records.h"
#include "assets/cache/download_asset_save_data.h"
#include "framework/storage/persistent_save_data_controller.h"

namespace Velmo::Networking::DownloadAsset {

class IDownloadAssetSaveDataController {
 public:
  virtual ~IDownloadAssetSaveDataController() = default;
  virtual DownloadAssetSaveData& data() = 0;
  virtual bool Load() = 0;
  virtual bool Save() = 0;
  virtual bool Delete() = 0;
};

// The group's save file, plain JSON under the SHA-256 hex of the save name.
class DownloadAssetSaveDataController : public IDownloadAssetSaveDataController {
 public:
  explicit DownloadAssetSaveDataController(std::string_view saveName) : controller_(saveName) {}

  DownloadAssetSaveData& data() override { return controller_.data(); }
  // A save that reads but names files outside the cache counts as failed.
  bool Load() override;
  // Writes the table into its two lists first.
  bool Save() override;
  bool Delete() override { return controller_.Delete(); }

  Storage::PersistentSaveDataController<DownloadAssetSaveData>& controller() { return controller_; }

 private:
  Storage::PersistentSaveDataController<DownloadAssetSaveData> controller_;
};

class IDownloadAssetVersionManager {
 public:
  virtual ~IDownloadAssetVersionManager() = default;
  virtual DownloadAssetSaveData& data() = 0;
  virtual const std::string& resourceVersion() const = 0;
  virtual void ExecuteSave(const std::string& version, const std::string& fileName) = 0;
  virtual bool IsNeedUpdateVersion(std::string_view version) const = 0;
  virtual bool IsNeedDownloadCatalog(std::string_view version) const = 0;
  virtual bool IsNeedDownloadBundle(const DTODownloadAsset& info) const = 0;
  virtual bool IsNeedDownloadBundle(const DTODownloadAsset& info, const CacheListing& fileList) const = 0;
  virtual std::vector<std::string> CreateNotExistFileListInStorage() const = 0;
  virtual void UpdateBundleVersion(const DTODownloadAsset& info) = 0;
  virtual std::optional<DownloadAssetFileSaveData> FindFileSaveData(std::string_view name) const = 0;
  virtual void UpdateCatalogData(const std::string& version, const std::string& fileName) = 0;
  virtual void DestorySaveData() = 0;
  virtual void UpdateNeedDownloadFlag(const IBundleCatalogReader& catalog) = 0;
  virtual bool IsExistCacheFindFromSaveData(std::string_view name) const = 0;
  virtual std::string FetchHashFromSaveData(std::string_view name) const = 0;
};

class DownloadAssetVersionManager : public IDownloadAssetVersionManager {
 public:
  // Loads the save at once; a save that does not load is deleted and the
  // group starts from an empty record.
  explicit DownloadAssetVersionManager(std::unique_ptr<IDownloadAssetSaveDataController> localSave);

  DownloadAssetSaveData& data() override { return _data; }
  const std::string& resourceVersion() const override { return _data.resourceVersion; }
  void ExecuteSave(const std::string& version, const std::string& fileName) override;
  bool IsNeedUpdateVersion(std::string_view version) const override { return _data.resourceVersion != version; }
  bool IsNeedDownloadCatalog(std::string_view version) const override;
  bool IsNeedDownloadBundle(const DTODownloadAsset& info) const override;
  bool IsNeedDownloadBundle(const DTODownloadAsset& info, const CacheListing& fileList) const override;
  std::vector<std::string> CreateNotExistFileListInStorage() const override;
  void UpdateBundleVersion(const DTODownloadAsset& info) override;
  std::optional<DownloadAssetFileSaveData> FindFileSaveData(std::string_view name) const override;
  void UpdateCatalogData(const std::string& version, const std::string& fileName) override = 0;
  void DestorySaveData() override;
  void UpdateNeedDownloadFlag(const IBundleCatalogReader& catalog) override;
  bool IsExistCacheFindFromSaveData(std::string_view name) const override;
  std::string FetchHashFromSaveData(std::string_view name) const override;

  IDownloadAssetSaveDataController& localSave() { return *_localSave; }

 protected:
  // The saved-state part of the needs-download test, after the file test.
  bool IsNeedDownloadBySaveData(const DTODownloadAsset& info) const;
  void MakeWorkingRecord();
  // What both group managers do on a catalog change: the working record
  // first, then the stored one, written.
  void StoreCatalogData(const std::string& version, const std::string& fileName);
  DownloadAssetVersions& versions() { return *_data.versions; }
  const DownloadAssetVersions& versions() const { return *_data.versions; }

  std::unique_ptr<IDownloadAssetSaveDataController> _localSave;
  // A version save deferred to the end of the frame is skipped once the
  // manager is gone: its bundles are fetched again on the next run.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
  DownloadAssetSaveData _data;
};

// The two group managers: the same behaviour under their own save names.
class InitialDownloadAssetVersionManager : public DownloadAssetVersionManager {
 public:
  explicit InitialDownloadAssetVersionManager(std::string_view saveName = "InitialAssetBundleSaveData")
      : DownloadAssetVersionManager(std::make_unique<DownloadAssetSaveDataController>(saveName)) {}
  void UpdateCatalogData(const std::string& version, const std::string& fileName) override {
    StoreCatalogData(version, fileName);
  }
};

class PartialDownloadAssetVersionManager : public DownloadAssetVersionManager {
 public:
  explicit PartialDownloadAssetVersionManager(std::string_view saveName = "PartialBundleSaveData")
      : DownloadAssetVersionManager(std::make_unique<DownloadAssetSaveDataController>(saveName)) {}
  void UpdateCatalogData(const std::string& version, const std::string& fileName) override {
    StoreCatalogData(version, fileName);
  }
};

}  // namespace Velmo::Networking::DownloadAsset
