// The one entry to the downloaded bundles for pages, popups, sounds, stories
// and the master-data loader: one bundle manager with both groups remote,
// re-created whole when the resource version changes. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/manager/asset_bundle_manager.h"
#include "framework/scene/page_change_releaser.h"
#include "framework/util/singleton.h"

namespace Velmo::Networking::DownloadAsset {

using TextErrorCallback = std::function<void(const std::string&)>;

class DownloadAssetManager : public Util::Singleton<DownloadAssetManager> {
 public:
  static AssetBundleController& initial() { return instance()._manager->initial(); }
  static AssetBundleController& partial() { return instance()._manager->partial(); }
  static AssetBundleManager& assetBundleManager() { return *instance()._manager; }

  // A new bundle manager replaces the old one, whose loaded bundles are
  // released without force; the cache folder is made when missing.
  void Initialize() { Initialize(DownloadLocation::Remote, DownloadLocation::Remote); }
  void Initialize(DownloadLocation location) { Initialize(location, location); }
  void Initialize(DownloadLocation initialLocation, DownloadLocation partialLocation);
  // Only the initial group is rebuilt; the partial group stays as it is.
  void InitializeInitialOnly(DownloadLocation initialLocation = DownloadLocation::Remote);

  void SettingConnectParam(const std::string& baseURL, const std::string& version, const std::string& variant = {}) {
    _manager->SettingConnectParam(baseURL, version, variant);
  }
  bool IsReady() const { return _manager->IsReady(); }
  // True while the downloader of either group is downloading.
  bool IsDownloading() const { return _manager->IsDownloading(); }
  void Retry() { _manager->Retry(); }
  void DownloadCatalog(FinishCallback onFinish, std::function<void(ErrorType)> onError) {
    _manager->DownloadCatalog(std::move(onFinish), std::move(onError));
  }
  void Prepare(FinishCallback onFinish, std::function<void(ErrorType)> onError) {
    _manager->Prepare(std::move(onFinish), std::move(onError));
  }
  void LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, ErrorCallback onError) {
    _manager->LoadFromCacheOrDownload(name, std::move(onFinish), std::move(onError));
  }
  // The pages' form: the error callback hears the text alone.
  void LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, TextErrorCallback onError);
  void LoadFromCacheOrDownload(const std::vector<std::string>& names, LoadFinishMap onFinish,
                               TextErrorCallback onError);
  std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& name) { return _manager->FindOrLoadBundle(name); }
  const DTODownloadAsset* FindDownloadAssetInfo(std::string_view name) const {
    return _manager->FindDownloadAssetInfo(name);
  }
  bool IsExistInStorage(std::string_view name) const { return _manager->IsExistInStorage(name); }
  // The local file of a bundle: every group of this app is delivered
  // remotely, so it is the download-cache file of the bundle's hash; empty
  // when no catalog lists the bundle.
  std::string PrependStreamingAssetsPath(std::string_view name) const { return _manager->GetStoragePath(name); }
  void AutoRelease(bool force) { _manager->AutoRelease(force); }
  void DestroyLoadedBundleAll(bool force) {
    if (_manager) _manager->DestroyLoadedBundleAll(force);
  }
  void ClearDownloadRequest() { _manager->ClearDownloadRequest(); }
  void SetDontAutoReleaseFlagWithDependency(const std::string& name, bool isAutoRelease) {
    _manager->SetDontAutoReleaseFlagWithDependency(name, isAutoRelease);
  }

  // The rest of the bundle manager's operations, forwarded unchanged.
  void SetVariant(const std::string& variant) { _manager->SetVariant(variant); }
  void SetOverrideVariant(const std::string& bundleName, const std::string& variant) {
    _manager->SetOverrideVariant(bundleName, variant);
  }
  void set_timeout(float seconds) { _manager->set_timeout(seconds); }
  void DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ErrorCallback onError) {
    _manager->DownloadBundle(name, std::move(onFinish), std::move(onError));
  }
  void DownloadBundle(const std::vector<std::string>& names, DownloadFinishMap onFinish, ErrorCallback onError) {
    _manager->DownloadBundle(names, std::move(onFinish), std::move(onError));
  }
  void LoadFromCacheOrDownload(const std::vector<std::string>& names, LoadFinishMap onFinish, ErrorCallback onError) {
    _manager->LoadFromCacheOrDownload(names, std::move(onFinish), std::move(onError));
  }
  void FindOrLoadBundle(const std::string& name, const LoadFinish& onFinish, ErrorCallback onError) {
    _manager->FindOrLoadBundle(name, onFinish, std::move(onError));
  }
  std::size_t DownloadRequestQuantity() const { return _manager->DownloadRequestQuantity(); }
  void DestroyLoadedBundle(std::string_view name, bool force) { _manager->DestroyLoadedBundle(name, force); }
  void DestorySaveData() { _manager->DestorySaveData(); }
  void DestoryCache(const std::string& name) { _manager->DestoryCache(name); }
  void DestoryCacheAll() { _manager->DestoryCacheAll(); }

  // Catalog rows and the version saves, for callers that ask before or
  // without a download.
  bool IsExistInStorageFindFromSaveData(std::string_view name) const {
    return _manager->IsExistInStorageFindFromSaveData(name);
  }
  std::string FetchHashFromSaveData(std::string_view name) const { return _manager->FetchHashFromSaveData(name); }
  std::string GetStoragePath(std::string_view name) const { return _manager->GetStoragePath(name); }
  std::string GetRemotePath(std::string_view name) const { return _manager->GetRemotePath(name); }
  bool IsNeedDownloadCatalog() const { return _manager->IsNeedDownloadCatalog(); }
  bool IsExistInitialDownloadAsset() const { return _manager->IsExistInitialDownloadAsset(); }
  bool IsExistInitialDownloadAssetFromLocal() const { return _manager->IsExistInitialDownloadAssetFromLocal(); }
  int CalcNeedDownloadCatalogQuantity(const std::string& version) const {
    return _manager->CalcNeedDownloadCatalogQuantity(version);
  }

 private:
  friend class Util::Singleton<DownloadAssetManager>;
  DownloadAssetManager() { Initialize(); }

  std::unique_ptr<AssetBundleManager> _manager;
};

// The asset side of a plain page change, one of the scene manager's
// releasers (the app's start-up adds it): pending bundle downloads dropped,
// the queue aborted and cleared, and the loaded bundles marked for it
// released.
class AssetPageChangeReleaser : public Game::IPageChangeReleaser {
 public:
  void ClearDownloadRequest() override;
  void AbortDownloads() override;
  void ClearRegisteredDownloads() override;
  void AutoReleaseBundles(bool isForce) override;
};

}  // namespace Velmo::Networking::DownloadAsset
