/*
 * Takes one bundle group from its catalog to loaded bundles. Initialize builds the version
 * manager, downloader and loader; Prepare then gets the catalog from the cache or the network,
 * hands it to those parts and loads the manifest that feeds the variant resolver. Only after that
 * do the download calls start anything: they turn names into catalog rows, check the disk space,
 * record finished bundles and tell the listeners and the caller. Loading uses the same rows and
 * wraps what the loader returns. A run number ties late callbacks to the preparation that started
 * them.
 */
#include "assets/controller/asset_bundle_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/cache/catalog_list_reader.h"
#include "assets/download/download_manager.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/io/free_space.h"
#include "framework/storage/local_file.h"

namespace Velmo::Networking::DownloadAsset {

namespace {

constexpr std::string_view kManifestName = "root";
constexpr std::string_view kManifestAsset = "assetbundlemanifest";

// Every platform other than the iPhone player takes the Android folder.
std::string PlatformName() {
  return Engine::Device::platform() == Engine::RuntimePlatform::IPhonePlayer ? "iOS" : "Android";
}

std::string NotFindText(std::string_view name) { return "Not Find Bundle : " + std::string(name); }

// Used for an aborted preparation and for a failed catalog transfer alike; the ErrorType beside it
// tells the two apart.
constexpr const char* kFailedPrepare = "Failed Prepare";

// Names may come written with Windows separators; the catalog has "/".
std::string WithSlashes(std::string_view name) {
  std::string out(name);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

}  // namespace

// Sums the sizes of the rows that still need a download and adds the margin once. Rows of 100 and
// 50 bytes give 150 plus kFreeSpaceMargin; if only the first is needed, 100 plus the margin. A row
// listed twice is counted twice.
std::uint64_t NeededFreeBytes(const std::vector<const DTODownloadAsset*>& rows,
                              const IDownloadAssetVersionManager& version) {
  std::uint64_t needed = 0;
  // Kept apart from the sum so that a needed row of size 0 still asks for the margin, while a list
  // with nothing to fetch gives 0 and passes on a full disk.
  bool any = false;
  for (const DTODownloadAsset* row : rows) {
    if (!version.IsNeedDownloadBundle(*row)) continue;
    any = true;
    needed += static_cast<std::uint64_t>(row->size);
  }
  return any ? needed + kFreeSpaceMargin : 0;
}

AssetBundleController::AssetBundleController(std::string downloadType, std::string saveDataFileName)
    : _downloadType(std::move(downloadType)),
      _saveDataFileName(std::move(saveDataFileName)),
      _self(std::make_shared<AssetBundleController*>(this)) {}

// The catalog request sits in a queue shared beyond this controller and may finish later. Its
// callbacks reach the controller only through this box, and the null tells even one that has
// already locked it that the controller is gone.
AssetBundleController::~AssetBundleController() { *_self = nullptr; }

void AssetBundleController::Initialize() {
  // A preparation that is going belongs to the parts replaced here: it ends
  // as aborted once the new parts stand, so a caller that prepares again
  // from its error callback finds them.
  const bool abandonPrepare = _preparing;
  if (_loader) _loader->DestroyBundleAll(false);
  _version = CreateVersionManager();
  _downloader = std::make_unique<DownloadAssetDownloader>();
  // The downloader gets a plain pointer and does not own the version manager, so each newly made
  // manager has to be handed over again.
  _downloader->SetVersionManager(_version.get());
  _loader = std::make_unique<AssetBundle::AssetBundleLoader>();
  _catalog = std::make_shared<ContainerBundleCatalog>();
  _singleManifest.reset();
  _variantBundleResolver.Clear();
  _isPrepareFinish = false;
  // Listeners do not outlive an Initialize; they have to be registered again after it. The same
  // goes for a timeout set by the caller, which the next line puts back to ten seconds.
  _listeners.clear();
  set_timeout(10.0f);
  ApplyRoot();
  if (abandonPrepare) AbandonPrepare();
}

void AssetBundleController::SetBaseURL(std::string url) {
  _baseURL = std::move(url);
  ApplyRoot();
}

void AssetBundleController::SetResourceVersion(std::string version) {
  _resourceVersion = std::move(version);
  ApplyRoot();
}

void AssetBundleController::SettingConnectParam(std::string url, std::string version, std::string variant) {
  _baseURL = std::move(url);
  _resourceVersion = std::move(version);
  _variant = std::move(variant);
  ApplyRoot();
}

void AssetBundleController::SetOverrideVariant(std::string fragment, std::string variant) {
  // A known fragment keeps its place in the list and only its variant changes. The place matters
  // because FetchVariant takes the first match.
  for (auto& [known, value] : _overrideVariant) {
    if (known == fragment) {
      value = std::move(variant);
      return;
    }
  }
  _overrideVariant.emplace_back(std::move(fragment), std::move(variant));
}

// For the type "initial" on an iPhone the URL ends in /iOS/initial, after the base and the
// resource version. The variant is not part of it.
std::string AssetBundleController::downloadRootURL() const {
  return Download::JoinUrlPath(_baseURL, _resourceVersion) + "/" + PlatformName() + "/" + _downloadType;
}

// The file name depends on the download type alone, so the catalogs of all resource versions share
// one name, on the server and in the cache.
std::string AssetBundleController::catalogURL() const {
  return downloadRootURL() + "/" + AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(_downloadType);
}

// Does nothing until Initialize has made the downloader. Connection values set earlier are kept in
// the fields, and Initialize applies them.
void AssetBundleController::ApplyRoot() {
  if (_downloader) _downloader->set_baseURL(downloadRootURL());
}

void AssetBundleController::set_timeout(float seconds) {
  if (_downloader) _downloader->set_timeout(seconds);
}

bool AssetBundleController::IsNeedDownloadCatalog() const {
  return _version->IsNeedDownloadCatalog(_resourceVersion) ||
         !DownloadAssetFileUtil::ExistsInCache(
             AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(_downloadType));
}

// Both tests are needed: the file name is the same for every version, so the file alone does not
// tell which version it holds, and the recorded version does not prove that the file is still
// there.
bool AssetBundleController::IsLoadCatalogFromCache() const {
  return _version->resourceVersion() == _resourceVersion &&
         DownloadAssetFileUtil::ExistsInCache(
             AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(_downloadType));
}

// Calls made while a preparation is going join it and are answered together. With everything in
// the cache the run can end inside this call, so the waiter is stored and the flag set before
// RunPrepare starts.
void AssetBundleController::Prepare(FinishCallback onFinish, ErrorCallback onError) {
  _prepareWaiters.emplace_back(std::move(onFinish), std::move(onError));
  if (_preparing) return;
  _preparing = true;
  // Each run gets a new number. If run 3 is abandoned and run 4 starts, a late callback carrying 3
  // no longer matches and is ignored.
  RunPrepare(++_prepareRun);
}

bool AssetBundleController::IsCurrentPrepare(std::uint64_t run) const { return _preparing && run == _prepareRun; }

void AssetBundleController::AbandonPrepare() {
  if (_preparing) FinishPrepare(_prepareRun, ErrorType::Aborted, kFailedPrepare);
}

void AssetBundleController::DownloadCatalog(FinishCallback onFinish, ErrorCallback onError) {
  Prepare(std::move(onFinish), std::move(onError));
}

bool AssetBundleController::ReadCatalog(std::vector<std::uint8_t> bytes, std::string& error) {
  const std::string name = AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(_downloadType);
  AssetBundle::CatalogReadResult read = AssetBundle::ReadCatalogList(std::move(bytes), name);
  if (!read.ok()) {
    error = read.error;
    return false;
  }
  // The new table replaces the old only once it was read whole.
  _catalog = std::make_shared<ContainerBundleCatalog>(std::move(read.container));
  return true;
}

// The downloader and the loader share ownership of the catalog they are given, so after
// ReadCatalog has made a new one they would go on with the old table until this is called.
void AssetBundleController::HandCatalogToParts() {
  _downloader->UpdateContainer(_catalog);
  _loader->UpdateContainer(_catalog);
  _version->UpdateNeedDownloadFlag(*_catalog);
}

void AssetBundleController::RunPrepare(std::uint64_t run) {
  const std::string fileName = AssetBundle::AssetBundleUtil::CreateAssetBundleCatalogFileHash(_downloadType);
  if (IsLoadCatalogFromCache()) {
    auto cached = DownloadAssetFileUtil::LoadByteInCache(fileName);
    std::string error;
    if (!cached.ok()) return FinishPrepare(run, ErrorType::LoadFailedBundle, cached.status.message());
    if (!ReadCatalog(std::move(cached.value), error)) {
      return FinishPrepare(run, ErrorType::CatalogSerializeFailed, error);
    }
    HandCatalogToParts();
    return LoadManifest(run);
  }
  // The old file goes before the request is made, so a stale catalog cannot be found under the
  // shared name if the transfer fails.
  DownloadAssetFileUtil::DeleteCache(fileName);
  std::weak_ptr<AssetBundleController*> self = _self;
  auto& queue = Game::DownloadManager::instance();
  auto request = queue.CreateRequest(
      catalogURL(),
      [self, fileName, run](Download::DownloadRequest& done) {
        auto alive = self.lock();
        // A catalog that arrives for a run that has ended is not read: the
        // run now going asked for its own.
        if (!alive || *alive == nullptr || !(*alive)->IsCurrentPrepare(run)) return;
        AssetBundleController& group = **alive;
        std::string error;
        // The bytes are passed as a copy because the same data is written to the cache further
        // down, and only once it has proved readable.
        if (!done.data || !group.ReadCatalog(*done.data, error)) {
          return group.FinishPrepare(run, ErrorType::CatalogSerializeFailed, error);
        }
        // A catalog that cannot be written (a full disk, a failing folder)
        // ends the preparation as an error rather than escaping the queue.
        try {
          Storage::LocalFileStatus saved =
              Storage::LocalFile::Save(DownloadAssetFileUtil::PrependDownloadAssetCachePath(fileName), *done.data);
          if (!saved) return group.FinishPrepare(run, ErrorType::Unknown, saved.message());
        } catch (const std::exception& failure) {
          return group.FinishPrepare(run, ErrorType::Unknown, failure.what());
        }
        // The bundle flags are saved while the record still names the old version. If the run is
        // killed before the next line, the version does not match at the next start and the
        // catalog is fetched again, instead of being taken as current with old flags.
        group._version->UpdateNeedDownloadFlag(*group._catalog);
        group._version->UpdateCatalogData(group._resourceVersion, fileName);
        group.HandCatalogToParts();
        group.LoadManifest(run);
      },
      [self, run](Download::DownloadRequest& failed) {
        auto alive = self.lock();
        if (!alive || *alive == nullptr) return;
        (*alive)->FinishPrepare(run, ErrorTypeFromTransfer(failed.error.get()), kFailedPrepare);
      });
  request->timeout = timeout();
  queue.RegisterRequest(request);
}

void AssetBundleController::LoadManifest(std::uint64_t run) {
  const DTODownloadAsset* row = _catalog->FindBundleInfo(kManifestName);
  if (row == nullptr) return FinishPrepare(run, ErrorType::ManifestNotFind, "Not Find Manifest");
  // The row is copied because it belongs to the catalog, which may be replaced before the
  // callbacks run.
  const DTODownloadAsset manifestRow = *row;
  DownloadEventHandler handler(
      [this, manifestRow, run](const DownloadBundleInfo&) {
        if (!IsCurrentPrepare(run)) return;
        _version->UpdateBundleVersion(manifestRow);
        ErrorType error = ErrorType::None;
        auto bundle = AssetBundle::AssetBundleLoader::LoadAssetBundleFromCache(manifestRow, error);
        if (!bundle) {
          // The manifest was just recorded as current. Deleting the file makes the next download
          // check fail on the missing file, so a later preparation fetches it again rather than
          // loading the same broken one.
          DownloadAssetFileUtil::DeleteCache(manifestRow.hash);
          return FinishPrepare(run, ErrorType::ManifestLoadFailed, "Load singleManifest Error");
        }
        auto manifest = std::dynamic_pointer_cast<Engine::AssetBundleManifest>(
            bundle->LoadAsset(kManifestAsset, Engine::AssetType::Manifest));
        // The manifest object is used after this, so the unload must leave loaded assets alive,
        // which is what the false asks for.
        bundle->Unload(false);
        if (!manifest) return FinishPrepare(run, ErrorType::ManifestLoadFailed, "Load singleManifest Error");
        _singleManifest = std::move(manifest);
        // The resolver must be ready before FinishPrepare, since a finish callback may look up
        // bundle names at once.
        _variantBundleResolver.Initialize(*_singleManifest);
        FinishPrepare(run, ErrorType::None, {});
      },
      [this, key = manifestRow.identify(), run](ErrorType type, const std::string& name) {
        // The failed manifest request is dropped before anyone hears: a
        // Prepare started from the error callback, or any later one, then
        // fetches the manifest anew instead of joining the dead request.
        _downloader->CancelRequest(key);
        FinishPrepare(run, type, name);
      });
  _downloader->DownloadIfNeed(manifestRow, std::move(handler));
}

void AssetBundleController::FinishPrepare(std::uint64_t run, ErrorType error, const std::string& message) {
  // A run that has ended (cleared, abandoned, or finished) says nothing more.
  if (!IsCurrentPrepare(run)) return;
  // The state is settled and the waiter list emptied before any callback runs. A Prepare called
  // from a callback therefore starts a new run with its own list instead of joining the one that
  // is ending.
  _preparing = false;
  _isPrepareFinish = error == ErrorType::None;
  for (auto& [onFinish, onError] : std::exchange(_prepareWaiters, {})) {
    if (error == ErrorType::None) {
      if (onFinish) onFinish();
    } else if (onError) {
      onError(error, message);
    }
  }
}

void AssetBundleController::RaiseDownloadErrorEvent(ErrorType type, const std::string& name) {
  // The loop walks a copy, so a listener may add or remove listeners while it is being told. One
  // removed during the round is still called in it.
  for (auto* listener : std::vector(_listeners)) listener->OnDownloadError(type, name);
}

void AssetBundleController::RaiseLoadErrorEvent(ErrorType type, const std::string& name) {
  for (auto* listener : std::vector(_listeners)) listener->OnLoadError(type, name);
}

// The first fragment found anywhere in the name decides. With "voice" set to "ja" and a default of
// "en", "voice/a" gives "ja" and "ui/a" gives "en". An empty fragment would match every name.
std::string AssetBundleController::FetchVariant(std::string_view name) const {
  for (const auto& [fragment, variant] : _overrideVariant) {
    if (name.find(fragment) != std::string_view::npos) return variant;
  }
  return _variant;
}

// Gives null until a catalog is ready. While the resolver is not yet ready the name is looked up
// as written, without a variant.
const DTODownloadAsset* AssetBundleController::FindAssetInfo(std::string_view name) const {
  if (!_catalog || !_catalog->isReady()) return nullptr;
  std::string resolved = WithSlashes(name);
  // A full variant name is looked up as given; only a base name takes the
  // variant in use.
  if (_variantBundleResolver.isReady() && !_variantBundleResolver.IsVariantBundleWithFullName(resolved)) {
    resolved = _variantBundleResolver.RecreateBundleNameWithVariant(resolved, FetchVariant(resolved));
  }
  return _catalog->FindBundleInfo(resolved);
}

// Unlike FindAssetInfo alone, this first rewrites the name, so a full name of another variant
// leads to the row of the variant in use.
const DTODownloadAsset* AssetBundleController::FindInUseAssetInfo(std::string_view name) const {
  return FindAssetInfo(RecreateFullNameWithVariant(WithSlashes(name)));
}

// A row counts as a target unless it has a variant, one is in use for its name, and the two
// differ. With "ja" in use, an "en" row is skipped and a row without a variant is kept; with no
// variant in use, all variants are targets.
bool AssetBundleController::IsDownloadTargetBundle(const DTODownloadAsset& row) const {
  std::string variant;
  if (const auto* bundle = dynamic_cast<const DTOAssetBundle*>(&row)) variant = bundle->variant;
  if (variant.empty() && _variantBundleResolver.IsVariantBundleWithFullName(row.name)) {
    variant = AssetBundle::VariantBundleResolver::SplitBundleNameAndVariant(row.name)->second;
  }
  const std::string inUse = FetchVariant(row.name);
  return variant.empty() || inUse.empty() || variant == inUse;
}

std::vector<std::string> AssetBundleController::FindAllDependencies(std::string_view name) const {
  return _singleManifest ? _singleManifest->GetAllDependencies(name) : std::vector<std::string>{};
}

// A file that is present but flagged, or recorded under another hash, counts as not existing.
bool AssetBundleController::IsExistInStorage(std::string_view name) const {
  const DTODownloadAsset* row = FindAssetInfo(name);
  if (row == nullptr || _version->IsNeedDownloadBundle(*row)) return false;
  return DownloadAssetFileUtil::Exists(row->name, row->hash);
}

// Free space equal to the need is enough. When the free space cannot be read the answer is false,
// which StartDownloadBundle reports as a full disk.
bool AssetBundleController::CheckFreeSpace(const std::vector<const DTODownloadAsset*>& rows) const {
  const std::uint64_t needed = NeededFreeBytes(rows, *_version);
  if (needed == 0) return true;
  auto free = Engine::FreeSpace::PersistentAvailableBytes();
  return free.ok() && free.value() >= needed;
}

void AssetBundleController::OnErrorProcess(const DownloadEventHandler& handler, ErrorType type,
                                           const std::string& name) {
  handler.InvokeErrorFinishEvent(type, name);
  if (onErrorCallBack) onErrorCallBack(type, name);
}

void AssetBundleController::DownloadFinissProcess(const DownloadBundleInfo& info) {
  const DTODownloadAsset* row = _catalog->FindBundleInfo(info.bundleName);
  if (row == nullptr) return;
  // This must be asked before UpdateBundleVersion, which clears the flag; asked afterwards, a
  // freshly fetched bundle would look unchanged to the loader.
  const bool renewed = _version->IsNeedDownloadBundle(*row);
  // On record at once: a run killed in the middle of a batch must not
  // fetch again what it had already finished.
  _version->UpdateBundleVersion(*row);
  _loader->DownloadBundlePostProcess(info, renewed);
}

void AssetBundleController::StartDownloadBundle(std::vector<const DTODownloadAsset*> rows, DownloadEventHandler handler,
                                                DownloadCompletion completion, bool listCacheOnce) {
  // Before the preparation has finished the call returns quietly: neither the handler nor the
  // completion is called.
  if (!_isPrepareFinish) return;
  // The batch is refused as a whole; no row is fetched if the space does not cover all that are
  // needed.
  if (!CheckFreeSpace(rows)) {
    const std::string name = rows.size() == 1 ? rows.front()->name : "multiplex bundle";
    RaiseDownloadErrorEvent(ErrorType::DiskFull, name);
    OnErrorProcess(handler, ErrorType::DiskFull, name);
    return;
  }
  // The group handler lives in the downloader, which this controller owns;
  // its three halves share the caller's handler.
  auto caller = std::make_shared<const DownloadEventHandler>(std::move(handler));
  DownloadEventHandler group(
      [this, caller](const DownloadBundleInfo& info) {
        for (auto* listener : std::vector(_listeners)) listener->OnDownloadSuccess(info.bundleName);
        // The bundle is recorded before the caller hears of it, so a caller that loads it from its
        // callback finds the save and the loader up to date.
        DownloadFinissProcess(info);
        caller->InvokeFinishEvent(info);
      },
      [this, caller](ErrorType type, const std::string& name) {
        RaiseDownloadErrorEvent(type, name);
        OnErrorProcess(*caller, type, name);
      },
      [this, caller](const DownloadBundleInfo& info) {
        // A finished dependency is recorded like any bundle, but the listeners get no
        // OnDownloadSuccess for it.
        DownloadFinissProcess(info);
        caller->InvokeDependencyEvent(info);
      });
  group.set_progressEvent(caller->progressEvent());
  if (listCacheOnce) {
    _downloader->DownloadNoneUseExistInNeedDownloadCheck(rows, std::move(group), std::move(completion));
  } else {
    _downloader->Download(rows, std::move(group), std::move(completion));
  }
}

void AssetBundleController::DownloadBundle(const std::vector<std::string>& names, DownloadEventHandler handler,
                                           DownloadCompletion completion) {
  if (!_isPrepareFinish) return;
  std::vector<const DTODownloadAsset*> rows;
  for (const std::string& name : names) {
    const DTODownloadAsset* row = FindInUseAssetInfo(name);
    // One unknown name ends the call before anything is fetched, even if the names before it were
    // found.
    if (row == nullptr) return handler.InvokeErrorFinishEvent(ErrorType::NotFindBundle, NotFindText(name));
    rows.push_back(row);
  }
  StartDownloadBundle(std::move(rows), std::move(handler), std::move(completion), false);
}

void AssetBundleController::DownloadBundle(std::vector<const DTODownloadAsset*> rows, DownloadEventHandler handler,
                                           DownloadCompletion completion) {
  // A row of another language variant (a dependency the manifest lists so)
  // is fetched in the variant in use.
  for (const DTODownloadAsset*& row : rows) {
    // A row with no counterpart in the variant in use stays as it was given.
    if (const DTODownloadAsset* inUse = FindInUseAssetInfo(row->name)) row = inUse;
  }
  StartDownloadBundle(std::move(rows), std::move(handler), std::move(completion), false);
}

void AssetBundleController::DownloadInitialBundle(const std::vector<std::string>& names, DownloadEventHandler handler,
                                                  DownloadCompletion completion) {
  if (!_isPrepareFinish) return;
  std::vector<const DTODownloadAsset*> rows;
  for (const std::string& name : names) {
    // Names are taken as exact catalog keys, with no variant applied. The overload without a list
    // passes the keys that CreateNeededDownloadAssetInfo has already narrowed to the variant in
    // use.
    const DTODownloadAsset* row = _catalog->FindBundleInfo(name);
    if (row == nullptr) return OnErrorProcess(handler, ErrorType::NotFindBundle, NotFindText(name));
    rows.push_back(row);
  }
  // Only the initial group carries the master package, and only a download
  // that fetched something can have brought a new one.
  const bool mayBringPackage = _downloadType == "initial" && !rows.empty();
  // The hook runs before the caller's completion, so whatever it does at once is done when the
  // caller goes on.
  DownloadCompletion finished = [completion = std::move(completion), mayBringPackage] {
    if (const auto& hook = InitialDownloadFinishedHook(); hook && mayBringPackage) hook();
    if (completion) completion();
  };
  StartDownloadBundle(std::move(rows), std::move(handler), std::move(finished), true);
}

void AssetBundleController::ClearRequest() {
  _downloader->ClearRequest();
  // A preparation may wait on a request just dropped (the manifest's) or
  // about to be cleared from the queue (the catalog's): it ends as aborted.
  AbandonPrepare();
}

// One hook serves all controllers. The reference lets a caller set it, and it is empty until then,
// so it is tested before each call.
std::function<void()>& AssetBundleController::InitialDownloadFinishedHook() {
  static std::function<void()> hook;
  return hook;
}

void AssetBundleController::DownloadInitialBundle(DownloadEventHandler handler, DownloadCompletion completion) {
  auto info = CreateNeededDownloadAssetInfo();
  if (!info) return;
  DownloadInitialBundle(info->files, std::move(handler), std::move(completion));
}

std::optional<DownloadAssetInfo> AssetBundleController::CreateNeededDownloadAssetInfo() const {
  return CreateNeededDownloadAssetInfo(nullptr);
}

std::optional<DownloadAssetInfo> AssetBundleController::CreateNeededDownloadOfflineAssetInfo() const {
  // Tested here as well so that the exclude list is not read for a group that is not prepared.
  if (!_isPrepareFinish) return std::nullopt;
  const OfflineExcludeList exclude = OfflineExcludeList::FromResources();
  return CreateNeededDownloadAssetInfo(&exclude);
}

std::optional<DownloadAssetInfo> AssetBundleController::CreateNeededDownloadAssetInfo(
    const OfflineExcludeList* exclude) const {
  if (!_isPrepareFinish) return std::nullopt;
  DownloadAssetInfo info;
  // The cache folder is listed once for the whole catalog instead of being asked for each bundle.
  const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
  for (const std::string& key : _catalog->keys()) {
    const DTODownloadAsset* row = _catalog->FindBundleInfo(key);
    if (row == nullptr) continue;
    if (exclude != nullptr && exclude->Excludes(key)) {
      Engine::Console::Log("passed: " + key);
      continue;
    }
    // Only the variant in use of a variant bundle is fetched.
    if (!IsDownloadTargetBundle(*row)) continue;
    if (!_version->IsNeedDownloadBundle(*row, listing)) continue;
    info.files.push_back(key);
    // This is the plain sum of the file sizes; the margin that NeededFreeBytes adds is not in it.
    info.totalByteSize += row->size;
  }
  return info;
}

// Goes by the save and not the catalog, so it needs Initialize but no finished preparation. The
// strings are file hashes, not bundle names.
std::vector<std::string> AssetBundleController::CreateNeededDownloadBundleListFromLocalSave() const {
  return _version->CreateNotExistFileListInStorage();
}

void AssetBundleController::LoadFromCacheOrDownload(std::string_view name, LoadFinish onFinish, ErrorCallback onError) {
  const DTODownloadAsset* row = FindInUseAssetInfo(name);
  if (row == nullptr) {
    if (onError) onError(ErrorType::NotFindBundle, NotFindText(name));
    return;
  }
  // The name is kept instead of the row pointer, since the catalog may have been replaced by the
  // time the download ends; FindOrLoadBundle then looks it up anew.
  const std::string rowName = row->name;
  // onError is copied into this lambda because the original is moved into the handler below: one
  // serves a failed load, the other a failed download.
  auto loaded = [this, rowName, onFinish = std::move(onFinish), onError](const DownloadBundleInfo&) {
    ErrorType error = ErrorType::None;
    auto data = FindOrLoadBundle(rowName, error);
    if (data) {
      if (onFinish) onFinish(*data);
    } else if (onError) {
      onError(error, rowName);
    }
  };
  DownloadBundle(*row, DownloadEventHandler(std::move(loaded), std::move(onError)));
}

std::shared_ptr<LoadBundleData> AssetBundleController::FindOrLoadBundle(std::string_view name, ErrorType& error) {
  error = ErrorType::None;
  // A full name of another variant loads the variant in use.
  const DTODownloadAsset* row = FindInUseAssetInfo(name);
  if (row == nullptr) {
    error = ErrorType::NotFindBundle;
    RaiseLoadErrorEvent(error, std::string(name));
    return nullptr;
  }
  auto container = _loader->Load(*row, error);
  std::shared_ptr<LoadBundleData> data;
  // The container's type picks the asset loader. A null container fails both casts and leaves data
  // empty, which the check below turns into an error.
  if (auto bundle = std::dynamic_pointer_cast<LoadedAssetBundleContainer>(container)) {
    data = std::make_shared<LoadBundleData>(std::make_shared<AssetBundleAssetLoader>(row->name, bundle));
  } else if (auto raw = std::dynamic_pointer_cast<LoadedRawBundleContainer>(container)) {
    data = std::make_shared<LoadBundleData>(std::make_shared<RawBundleAssetLoader>(row->name, raw));
  }
  if (!data) {
    // Makes sure that a null result comes with an error other than None, even when the loader gave
    // no reason.
    if (error == ErrorType::None) error = ErrorType::LoadFailedBundle;
    RaiseLoadErrorEvent(error, std::string(name));
    return nullptr;
  }
  for (auto* listener : std::vector(_listeners)) listener->OnLoadSuccess(*data);
  return data;
}

}  // namespace Velmo::Networking::DownloadAsset
