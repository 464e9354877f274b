// The controller of one bundle group ("initial" or "partial"): where the
// group lives on the asset store, which resource version is current, its
// catalog and manifest, and the download and load of its bundles. Every
// download goes through the group's downloader, which fetches a bundle once
// and validates it before it enters the cache. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cache/bundle_catalog_reader.h"
#include "assets/cache/download_asset_version_manager.h"
#include "assets/controller/offline_exclude_list.h"
#include "assets/download/download_asset_downloader.h"
#include "assets/loader/asset_bundle_loader.h"
#include "assets/loader/asset_loader.h"
#include "assets/variant_bundle_resolver.h"
#include "engine/io/asset_bundle_manifest.h"

namespace Velmo::Networking::DownloadAsset {

// What a download of a group needs: the names to fetch and their byte sum.
struct DownloadAssetInfo {
  std::vector<std::string> files;
  std::int64_t totalByteSize = 0;
};

using ErrorCallback = std::function<void(ErrorType, const std::string&)>;
using FinishCallback = std::function<void()>;
using LoadFinish = std::function<void(const LoadBundleData&)>;

// The listeners of a group's outcomes (the app's error popups).
class IDownloadAssetEventHandler {
 public:
  virtual ~IDownloadAssetEventHandler() = default;
  virtual void OnDownloadSuccess(const std::string& name) = 0;
  virtual void OnLoadSuccess(const LoadBundleData& data) = 0;
  virtual void OnDownloadError(ErrorType type, const std::string& name) = 0;
  virtual void OnLoadError(ErrorType type, const std::string& name) = 0;
};

// Free bytes needed before a download of these rows: nothing when every row
// is current (so a nearly full device still opens cached pages), otherwise
// the 100 MiB margin plus the sizes of the rows to fetch, summed in 64 bits.
std::uint64_t NeededFreeBytes(const std::vector<const DTODownloadAsset*>& rows,
                              const IDownloadAssetVersionManager& version);
inline constexpr std::uint64_t kFreeSpaceMargin = 100ull * 1024 * 1024;

class AssetBundleController {
 public:
  AssetBundleController(std::string downloadType, std::string saveDataFileName);
  virtual ~AssetBundleController();
  AssetBundleController(const AssetBundleController&) = delete;
  AssetBundleController& operator=(const AssetBundleController&) = delete;

  const std::string& downloadType() const { return _downloadType; }
  const std::string& saveDataFileName() const { return _saveDataFileName; }
  bool isReady() const { return _isPrepareFinish; }

  // Builds the parts afresh; the listeners registered before are dropped
  // and a preparation that is going ends as Aborted.
  void Initialize();

  const std::string& baseURL() const { return _baseURL; }
  void SetBaseURL(std::string url);
  const std::string& resourceVersion() const { return _resourceVersion; }
  void SetResourceVersion(std::string version);
  void SetVariant(std::string variant) { _variant = std::move(variant); }
  const std::string& variant() const { return _variant; }
  void SettingConnectParam(std::string url, std::string version, std::string variant = {});
  void SetOverrideVariant(std::string fragment, std::string variant);
  // base / version / platform / group.
  std::string downloadRootURL() const;
  std::string catalogURL() const;

  float timeout() const { return _downloader ? _downloader->timeout() : 10.0f; }
  void set_timeout(float seconds);

  ErrorCallback onErrorCallBack;
  void AddEventHandler(IDownloadAssetEventHandler* handler) { _listeners.push_back(handler); }
  void RemoveEventHandler(IDownloadAssetEventHandler* handler) { std::erase(_listeners, handler); }
  // For faults found above the group (an unknown name, a wrong dependency).
  void RaiseDownloadErrorEvent(ErrorType type, const std::string& name);
  void RaiseLoadErrorEvent(ErrorType type, const std::string& name);

  IDownloadAssetVersionManager& version() { return *_version; }
  DownloadAssetDownloader& downloader() { return *_downloader; }
  AssetBundle::AssetBundleLoader& loader() { return *_loader; }
  const std::shared_ptr<ContainerBundleCatalog>& bundleCatalog() const { return _catalog; }
  const AssetBundle::VariantBundleResolver& variantBundleResolver() const { return _variantBundleResolver; }

  bool IsNeedDownloadCatalog() const;
  bool IsLoadCatalogFromCache() const;
  // Reads the cached catalog or downloads it, then loads the manifest. A
  // call while one runs joins it: each caller hears once. A run whose
  // requests are cleared (ClearRequest, a page change) or whose parts are
  // rebuilt (Initialize) ends as Aborted, so a later call always runs.
  void Prepare(FinishCallback onFinish, ErrorCallback onError);
  void DownloadCatalog(FinishCallback onFinish, ErrorCallback onError);

  std::string FetchVariant(std::string_view name) const;
  // The row of a name (a backslash read as "/"): a full variant name as given, a
  // variant base name resolving to the variant in use.
  const DTODownloadAsset* FindAssetInfo(std::string_view name) const;
  // The row that a load or a download of the name uses: a full name of
  // another variant moves to the variant in use first.
  const DTODownloadAsset* FindInUseAssetInfo(std::string_view name) const;
  // False only for a row of a language variant other than the one in use.
  bool IsDownloadTargetBundle(const DTODownloadAsset& row) const;
  std::vector<std::string> FindAllDependencies(std::string_view name) const;
  bool IsExistInStorage(std::string_view name) const;

  // Prepared groups only; a name without a row reports NotFindBundle with
  // "Not Find Bundle : " + name and nothing downloads.
  void DownloadBundle(const std::vector<std::string>& names, DownloadEventHandler handler,
                      DownloadCompletion completion);
  void DownloadBundle(std::vector<const DTODownloadAsset*> rows, DownloadEventHandler handler,
                      DownloadCompletion completion);
  void DownloadBundle(const DTODownloadAsset& row, DownloadEventHandler handler) {
    DownloadBundle(std::vector<const DTODownloadAsset*>{&row}, std::move(handler), nullptr);
  }
  // The initial download: the cache listed once. Names without a row fail
  // with NotFindBundle rather than completing as if they were fetched.
  void DownloadInitialBundle(const std::vector<std::string>& names, DownloadEventHandler handler,
                             DownloadCompletion completion);
  void DownloadInitialBundle(DownloadEventHandler handler, DownloadCompletion completion);
  // Called after every initial download of the initial group that fetched
  // at least one bundle, before its own completion (the master tables are
  // cleared there to read the new package). Downloads of the partial group
  // and empty lists leave the tables alone.
  static void SetInitialDownloadFinishedHook(std::function<void()> hook) {
    InitialDownloadFinishedHook() = std::move(hook);
  }
  std::optional<DownloadAssetInfo> CreateNeededDownloadAssetInfo() const;
  // The offline download of the album: the same list less the bundles that
  // the built-in "offline/exclude" leaves out, each logged as "passed: ".
  std::optional<DownloadAssetInfo> CreateNeededDownloadOfflineAssetInfo() const;
  std::vector<std::string> CreateNeededDownloadBundleListFromLocalSave() const;
  void Retry() { _downloader->Retry(); }

  // Download when needed, then load; no dependency handling.
  void LoadFromCacheOrDownload(std::string_view name, LoadFinish onFinish, ErrorCallback onError);
  // The loaded bundle, read from the cache when needed; never downloads.
  std::shared_ptr<LoadBundleData> FindOrLoadBundle(std::string_view name, ErrorType& error);

  // The loaded bundle under exactly that name, if any.
  std::shared_ptr<ILoadedBundleContainer> FindLoadedBundle(std::string_view name) const {
    return _loader->FindLoadedBundle(name);
  }
  std::string RecreateFullNameWithVariant(std::string_view name) const {
    return _variantBundleResolver.RecreateFullNameWithVariant(name, FetchVariant(name));
  }
  void DestroyLoadedBundle(std::string_view name, bool force) { _loader->DestroyBundle(name, force); }
  void DestroyLoadedBundleAll(bool force) { _loader->DestroyBundleAll(force); }
  void AutoRelease(bool force) { _loader->AutoRelease(force); }
  // Drops the pending bundle requests; a preparation that is going ends as
  // Aborted.
  void ClearRequest();
  void DestorySaveData() { _version->DestorySaveData(); }

 protected:
  virtual std::unique_ptr<DownloadAssetVersionManager> CreateVersionManager() const = 0;

 private:
  void ApplyRoot();
  static std::function<void()>& InitialDownloadFinishedHook();
  bool CheckFreeSpace(const std::vector<const DTODownloadAsset*>& rows) const;
  std::optional<DownloadAssetInfo> CreateNeededDownloadAssetInfo(const OfflineExcludeList* exclude) const;
  void StartDownloadBundle(std::vector<const DTODownloadAsset*> rows, DownloadEventHandler handler,
                           DownloadCompletion completion, bool listCacheOnce);
  void OnErrorProcess(const DownloadEventHandler& handler, ErrorType type, const std::string& name);
  void DownloadFinissProcess(const DownloadBundleInfo& info);
  bool ReadCatalog(std::vector<std::uint8_t> bytes, std::string& error);
  void HandCatalogToParts();
  // Each run of the preparation has a number; what arrives for a run that
  // has ended is dropped, so a cleared or abandoned run cannot finish the
  // run that follows it.
  void RunPrepare(std::uint64_t run);
  void LoadManifest(std::uint64_t run);
  bool IsCurrentPrepare(std::uint64_t run) const;
  void FinishPrepare(std::uint64_t run, ErrorType error, const std::string& message);
  // Ends the run going, if any, as aborted: its callers hear once.
  void AbandonPrepare();

  std::string _downloadType;
  std::string _saveDataFileName;
  std::string _baseURL;
  std::string _resourceVersion;
  std::string _variant;
  std::vector<std::pair<std::string, std::string>> _overrideVariant;
  AssetBundle::VariantBundleResolver _variantBundleResolver;
  std::shared_ptr<Engine::AssetBundleManifest> _singleManifest;
  std::unique_ptr<DownloadAssetVersionManager> _version;
  std::unique_ptr<DownloadAssetDownloader> _downloader;
  std::unique_ptr<AssetBundle::AssetBundleLoader> _loader;
  std::shared_ptr<ContainerBundleCatalog> _catalog;
  std::vector<IDownloadAssetEventHandler*> _listeners;
  bool _isPrepareFinish = false;
  bool _preparing = false;
  std::uint64_t _prepareRun = 0;
  std::vector<std::pair<FinishCallback, ErrorCallback>> _prepareWaiters;
  std::shared_ptr<AssetBundleController*> _self;
};

class InitialAssetBundleController : public AssetBundleController {
 public:
  InitialAssetBundleController() : AssetBundleController("initial", "InitialAssetBundleSaveData") {}

 protected:
  std::unique_ptr<DownloadAssetVersionManager> CreateVersionManager() const override {
    return std::make_unique<InitialDownloadAssetVersionManager>(saveDataFileName());
  }
};

class PartialAssetBundleController : public AssetBundleController {
 public:
  PartialAssetBundleController() : AssetBundleController("partial", "PartialBundleSaveData") {}

 protected:
  std::unique_ptr<DownloadAssetVersionManager> CreateVersionManager() const override {
    return std::make_unique<PartialDownloadAssetVersionManager>(saveDataFileName());
  }
};

}  // namespace Velmo::Networking::DownloadAsset
