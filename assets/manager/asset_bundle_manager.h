// The two bundle groups behind the asset facade: prepares both, loads a
// bundle with its dependencies from the cache or by download, answers
// storage questions and releases loaded bundles. Whatever it loads stays in
// the groups' loaders until a release. Main thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/controller/asset_bundle_controller.h"
#include "assets/manager/dependencies_resolver.h"

namespace Velmo::Networking::DownloadAsset {

using AssetBundle::DownloadLocation;
using LoadFinishMap = std::function<void(const std::map<std::string, LoadBundleData>&)>;
using DownloadFinishMap = std::function<void(const std::map<std::string, DownloadBundleInfo>&)>;

class AssetBundleManager {
 public:
  AssetBundleManager() = default;
  ~AssetBundleManager();

  // (Re)builds both groups; the bundles loaded before are released, not
  // forced. Every group of this build is fetched from the asset store, so
  // the locations are recorded for the callers that read them back.
  void Initialize() { Initialize(DownloadLocation::Remote, DownloadLocation::Remote); }
  void Initialize(DownloadLocation location) { Initialize(location, location); }
  void Initialize(DownloadLocation initialLocation, DownloadLocation partialLocation);
  // Rebuilds the initial group alone: the partial group keeps its catalog,
  // version save, requests and listeners (the bundles loaded from either
  // group are released as by Initialize). Builds both when there is no
  // partial group yet.
  void InitializeInitialOnly(DownloadLocation initialLocation);
  DownloadLocation initialLocation() const { return _initialLocation; }
  DownloadLocation partialLocation() const { return _partialLocation; }

  AssetBundleController& initial() { return *_initial; }
  AssetBundleController& partial() { return *_partial; }
  const std::vector<AssetBundleController*>& controllers() const { return _controllers; }

  void set_timeout(float seconds);
  void SettingConnectParam(const std::string& baseURL, const std::string& version, const std::string& variant = {});
  void SetVariant(const std::string& variant);
  void SetOverrideVariant(const std::string& fragment, const std::string& variant);

  bool IsReady() const;
  void Retry();
  // Both groups in turn; an error reports the last failing group's code
  // after both were tried.
  void DownloadCatalog(FinishCallback onFinish, std::function<void(ErrorType)> onError);
  // At once when both are ready.
  void Prepare(FinishCallback onFinish, std::function<void(ErrorType)> onError);

  void LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, ErrorCallback onError);
  // Duplicates dropped; keyed by the loaded bundle's own name. An empty
  // list calls back at once with an empty map.
  void LoadFromCacheOrDownload(const std::vector<std::string>& names, LoadFinishMap onFinish, ErrorCallback onError);
  void DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ErrorCallback onError);
  void DownloadBundle(const std::vector<std::string>& names, DownloadFinishMap onFinish, ErrorCallback onError);
  void FindOrLoadBundle(const std::string& name, const LoadFinish& onFinish, ErrorCallback onError);
  // Duplicates dropped; keyed by the requested name.
  void FindOrLoadBundle(const std::vector<std::string>& names, LoadFinishMap onFinish, ErrorCallback onError);
  std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& name);
  std::shared_ptr<LoadBundleData> FindOrLoadBundle(const std::string& name, ErrorType& error);

  AssetBundleController* FindControllerAndInfo(std::string_view name, const DTODownloadAsset** row) const;
  const DTODownloadAsset* FindDownloadAssetInfo(std::string_view name) const;
  bool IsExistInStorage(std::string_view name) const;
  // As the version saves record it, without the catalogs: some group's save
  // lists the name and the cache holds the file of the saved hash.
  bool IsExistInStorageFindFromSaveData(std::string_view name) const;
  // The hash saved for the name by the first group whose save lists it;
  // empty when none does.
  std::string FetchHashFromSaveData(std::string_view name) const;
  // Whether initial bundles still need fetching: by the catalog and the
  // cache (false while the initial group is not prepared), or by the
  // version save alone (saved bundles whose file is missing).
  bool IsExistInitialDownloadAsset() const;
  bool IsExistInitialDownloadAssetFromLocal() const;
  std::string GetStoragePath(std::string_view name) const;
  std::string GetRemotePath(std::string_view name) const;
  bool IsNeedDownloadCatalog() const;
  int CalcNeedDownloadCatalogQuantity(const std::string& version) const;
  bool IsDownloading() const;
  std::size_t DownloadRequestQuantity() const;
  void ClearDownloadRequest();

  void AutoRelease(bool force);
  void DestroyLoadedBundle(std::string_view name, bool force);
  void DestroyLoadedBundleAll(bool force);
  // Marks a loaded bundle and its loaded dependencies as kept (false) or
  // released (true) by AutoRelease; bundles not loaded yet are not marked.
  void SetDontAutoReleaseFlagWithDependency(const std::string& name, bool isAutoRelease);
  // Unloads that one bundle (the variant in use) and deletes its cache
  // file; the other loaded bundles stay whole.
  void DestoryCache(const std::string& name);
  void DestoryCacheAll();
  void DestorySaveData();

 private:
  void RunGroups(bool download, FinishCallback onFinish, std::function<void(ErrorType)> onError);
  ResolveError ResolveErrorFor(ErrorCallback onError, bool loadEvent, const std::string& name);

  std::unique_ptr<AssetBundleController> _initial;
  std::unique_ptr<AssetBundleController> _partial;
  std::vector<AssetBundleController*> _controllers;
  std::unique_ptr<DependenciesResolver> _resolver;
  DownloadLocation _initialLocation = DownloadLocation::Remote;
  DownloadLocation _partialLocation = DownloadLocation::Remote;
};

}  // namespace Velmo::Networking::DownloadAsset
