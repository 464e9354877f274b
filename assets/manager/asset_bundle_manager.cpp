/*
 * Drives the initial and partial bundle groups as one through _controllers, which lists the
 * initial group first. Initialize has to run before the calls that use a group or the resolver
 * directly. Requests that may download go through Prepare and then to the resolver, which puts
 * dependencies before the bundle; FindOrLoadBundle goes to the resolver at once and prepares
 * nothing. Resolver errors come back through ResolveErrorFor, which can also raise them as events
 * on the groups. The list forms start the single-name form for each distinct name and gather the
 * results in one map.
 */
#include "assets/manager/asset_bundle_manager.h"

#include <set>

#include "assets/cache/download_asset_file_util.h"
#include "engine/io/asset_bundle.h"

namespace Velmo::Networking::DownloadAsset {

namespace {

constexpr const char* kFailedPrepare = "Failed Prepare";

// The error half of a request that waits for the groups to prepare: a failed
// prepare reaches the caller as its code with kFailedPrepare.
std::function<void(ErrorType)> PrepareFailed(const ErrorCallback& onError) {
  // The callback is copied into the returned function, which can outlive the caller's reference.
  return [onError](ErrorType type) {
    if (onError) onError(type, kFailedPrepare);
  };
}

std::vector<std::string> Distinct(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const std::string& name : names) {
    // insert reports false for a name seen before, so {a, b, a} gives {a, b}, each at its first
    // position.
    if (seen.insert(name).second) out.push_back(name);
  }
  return out;
}

// Starts each distinct name once, in list order; `start` gets the name and
// the function that adds its result. The map goes to `onFinish` once it
// holds every name, or at once for an empty list.
template <class Result, class Start>
void ForEachDistinct(const std::vector<std::string>& names,
                     std::function<void(const std::map<std::string, Result>&)> onFinish, Start start) {
  const std::vector<std::string> distinct = Distinct(names);
  // The map is shared because results may arrive after this function has returned; the copies of
  // `add` keep it alive.
  auto results = std::make_shared<std::map<std::string, Result>>();
  if (distinct.empty()) {
    if (onFinish) onFinish(*results);
    return;
  }
  const std::size_t total = distinct.size();
  auto add = [results, total, onFinish](const std::string& key, const Result& result) {
    results->emplace(key, result);
    // For {a, b, a} the total is 2, so the second result triggers onFinish. A name that fails adds
    // nothing: the size stays below the total and onFinish isn't called.
    if (results->size() == total && onFinish) onFinish(*results);
  };
  for (const std::string& name : distinct) start(name, add);
}

}  // namespace

// Members are destroyed in reverse order of declaration, so _resolver goes before the two groups
// it was built from.
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::Initialize(DownloadLocation initialLocation, DownloadLocation partialLocation) {
  // This has to run first, while _controllers still points at living groups; once they are
  // replaced below, the old pointers are stale until the list is assigned again.
  DestroyLoadedBundleAll(false);
  _resolver.reset();
  _initialLocation = initialLocation;
  _partialLocation = partialLocation;
  _initial = std::make_unique<InitialAssetBundleController>();
  _partial = std::make_unique<PartialAssetBundleController>();
  _controllers = {_initial.get(), _partial.get()};
  _resolver = std::make_unique<DependenciesResolver>(*_initial, *_partial);
  for (auto* group : _controllers) group->Initialize();
}

void AssetBundleManager::InitializeInitialOnly(DownloadLocation initialLocation) {
  if (!_partial) return Initialize(initialLocation, _partialLocation);
  DestroyLoadedBundleAll(false);
  // The resolver points at the old initial group: it goes before that group.
  _resolver.reset();
  _initialLocation = initialLocation;
  _initial = std::make_unique<InitialAssetBundleController>();
  // The list is rebuilt because its first pointer still names the group just replaced; the partial
  // pointer stays the same.
  _controllers = {_initial.get(), _partial.get()};
  _resolver = std::make_unique<DependenciesResolver>(*_initial, *_partial);
  _initial->Initialize();
}

// Like the connection and variant setters below, this reaches just the groups that exist now. The
// manager keeps no copy of the value, and before Initialize the list is empty and the call does
// nothing.
void AssetBundleManager::set_timeout(float seconds) {
  for (auto* group : _controllers) group->set_timeout(seconds);
}

void AssetBundleManager::SettingConnectParam(const std::string& baseURL, const std::string& version,
                                             const std::string& variant) {
  for (auto* group : _controllers) group->SettingConnectParam(baseURL, version, variant);
}

void AssetBundleManager::SetVariant(const std::string& variant) {
  for (auto* group : _controllers) group->SetVariant(variant);
}

void AssetBundleManager::SetOverrideVariant(const std::string& fragment, const std::string& variant) {
  for (auto* group : _controllers) group->SetOverrideVariant(fragment, variant);
}

bool AssetBundleManager::IsReady() const {
  for (auto* group : _controllers) {
    if (!group->isReady()) return false;
  }
  // With no groups the loop finds nothing unready, so the empty list is ruled out here: before
  // Initialize the answer is false.
  return !_controllers.empty();
}

void AssetBundleManager::Retry() {
  for (auto* group : _controllers) group->Retry();
}

// Runs the groups one after another: a group's callback calls the step again, and the step past
// the last group reports the outcome. With two groups the index goes 0, 1, 2, and at 2 either
// onFinish or onError is called. A failing group doesn't stop the run. The step captures this
// manager, which therefore has to outlive the run.
void AssetBundleManager::RunGroups(bool download, FinishCallback onFinish, std::function<void(ErrorType)> onError) {
  struct Run {
    std::size_t index = 0;
    ErrorType error = ErrorType::None;
    std::function<void()> next;
  };
  auto run = std::make_shared<Run>();
  // The step holds its run weakly; the callbacks waiting on a group hold it
  // strongly, so the run lives exactly as long as someone can continue it.
  std::weak_ptr<Run> weak = run;
  run->next = [this, download, weak, onFinish = std::move(onFinish), onError = std::move(onError)] {
    auto held = weak.lock();
    if (!held) return;
    if (held->index == _controllers.size()) {
      if (held->error == ErrorType::None) {
        if (onFinish) onFinish();
      } else if (onError) {
        onError(held->error);
      }
      return;
    }
    // The index moves on before the group starts: the group may call back before its own call
    // returns, and that nested step must already see the next group.
    AssetBundleController* group = _controllers[held->index++];
    auto proceed = [held] { held->next(); };
    auto failed = [held](ErrorType type, const std::string&) {
      // A later success leaves this code in place and a later failure overwrites it. If the first
      // group fails and the second succeeds, onError still gets the first group's code.
      held->error = type;
      held->next();
    };
    if (download) {
      group->DownloadCatalog(proceed, failed);
    } else {
      group->Prepare(proceed, failed);
    }
  };
  run->next();
}

// Unlike Prepare, this has no shortcut for ready groups: both are asked for their catalogs on each
// call.
void AssetBundleManager::DownloadCatalog(FinishCallback onFinish, std::function<void(ErrorType)> onError) {
  RunGroups(true, std::move(onFinish), std::move(onError));
}

void AssetBundleManager::Prepare(FinishCallback onFinish, std::function<void(ErrorType)> onError) {
  if (IsReady()) {
    // In this case onFinish runs before Prepare returns, so callers can't count on it being
    // deferred.
    if (onFinish) onFinish();
    return;
  }
  RunGroups(false, std::move(onFinish), std::move(onError));
}

// Wraps the caller's callback for the resolver. An error flagged as a resolve error (no usable
// group for a bundle or dependency) is first raised as an event on every group, since no single
// group owns it; a load event carries the bundle name, a download event the message. Other errors
// reach the caller alone from here.
ResolveError AssetBundleManager::ResolveErrorFor(ErrorCallback onError, bool loadEvent, const std::string& name) {
  return [this, onError = std::move(onError), loadEvent, name](bool isResolveError, ErrorType type,
                                                               const std::string& message) {
    if (isResolveError) {
      for (auto* group : _controllers) {
        if (loadEvent) {
          group->RaiseLoadErrorEvent(type, name);
        } else {
          group->RaiseDownloadErrorEvent(type, message);
        }
      }
    }
    if (onError) onError(type, message);
  };
}

void AssetBundleManager::LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, ErrorCallback onError) {
  // The error half takes its copy first: the two halves are arguments of one
  // call, and only the second may take the callback over.
  auto failed = PrepareFailed(onError);
  Prepare(
      [this, name, onFinish = std::move(onFinish), onError = std::move(onError)] {
        // _resolver is read when the prepare ends, not when the request is made. The false picks
        // the download event for resolve errors, even for those found in the load that follows the
        // download.
        _resolver->LoadFromCacheOrDownload(name, onFinish, ResolveErrorFor(onError, false, name));
      },
      std::move(failed));
}

void AssetBundleManager::DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ErrorCallback onError) {
  // The error half takes its copy first: the two halves are arguments of one
  // call, and only the second may take the callback over.
  auto failed = PrepareFailed(onError);
  Prepare(
      [this, name, onFinish = std::move(onFinish), onError = std::move(onError)] {
        _resolver->DownloadBundle(name, onFinish, ResolveErrorFor(onError, false, name));
      },
      std::move(failed));
}

void AssetBundleManager::LoadFromCacheOrDownload(const std::vector<std::string>& names, LoadFinishMap onFinish,
                                                 ErrorCallback onError) {
  // Capturing by reference is enough here because ForEachDistinct calls this lambda before it
  // returns. `add` and onError are copied into the single requests, which may end later; onError
  // can thus be called once or more for each failing name.
  ForEachDistinct<LoadBundleData>(names, std::move(onFinish), [&](const std::string& name, auto add) {
    LoadFromCacheOrDownload(
        name, [add](const LoadBundleData& data) { add(data.loader()->identify(), data); }, onError);
  });
}

void AssetBundleManager::DownloadBundle(const std::vector<std::string>& names, DownloadFinishMap onFinish,
                                        ErrorCallback onError) {
  ForEachDistinct<DownloadBundleInfo>(names, std::move(onFinish), [&](const std::string& name, auto add) {
    DownloadBundle(
        name, [add, name](const DownloadBundleInfo& info) { add(name, info); }, onError);
  });
}

void AssetBundleManager::FindOrLoadBundle(const std::string& name, const LoadFinish& onFinish, ErrorCallback onError) {
  // The true makes a resolve error a load event, which carries the requested name instead of the
  // message.
  _resolver->LoadBundle(name, onFinish, ResolveErrorFor(std::move(onError), true, name));
}

void AssetBundleManager::FindOrLoadBundle(const std::vector<std::string>& names, LoadFinishMap onFinish,
                                          ErrorCallback onError) {
  ForEachDistinct<LoadBundleData>(names, std::move(onFinish), [&](const std::string& name, auto add) {
    FindOrLoadBundle(
        name, [add, name](const LoadBundleData& data) { add(name, data); }, onError);
  });
}

std::shared_ptr<LoadBundleData> AssetBundleManager::FindOrLoadBundle(const std::string& name) {
  ErrorType error = ErrorType::None;
  return FindOrLoadBundle(name, error);
}

std::shared_ptr<LoadBundleData> AssetBundleManager::FindOrLoadBundle(const std::string& name, ErrorType& error) {
  auto data = _resolver->LoadBundleSync(name, error);
  // Only an unresolved name is raised as an event here; other failures are told through `error`
  // alone.
  if (!data && error == ErrorType::NotFindBundle) {
    for (auto* group : _controllers) group->RaiseLoadErrorEvent(error, name);
  }
  return data;
}

AssetBundleController* AssetBundleManager::FindControllerAndInfo(std::string_view name,
                                                                 const DTODownloadAsset** row) const {
  // The initial group comes first in the list, so it wins when both catalogs know the name.
  for (auto* group : _controllers) {
    if (const DTODownloadAsset* found = group->FindAssetInfo(name)) {
      if (row != nullptr) *row = found;
      return group;
    }
  }
  // The caller's pointer is cleared on a miss, so it doesn't keep a row from an earlier lookup.
  if (row != nullptr) *row = nullptr;
  return nullptr;
}

const DTODownloadAsset* AssetBundleManager::FindDownloadAssetInfo(std::string_view name) const {
  const DTODownloadAsset* row = nullptr;
  FindControllerAndInfo(name, &row);
  return row;
}

bool AssetBundleManager::IsExistInStorage(std::string_view name) const {
  for (auto* group : _controllers) {
    if (group->IsExistInStorage(name)) return true;
  }
  return false;
}

bool AssetBundleManager::IsExistInStorageFindFromSaveData(std::string_view name) const {
  for (auto* group : _controllers) {
    if (group->version().IsExistCacheFindFromSaveData(name)) return true;
  }
  return false;
}

std::string AssetBundleManager::FetchHashFromSaveData(std::string_view name) const {
  for (auto* group : _controllers) {
    if (auto saved = group->version().FindFileSaveData(name)) return saved->hash;
  }
  return {};
}

bool AssetBundleManager::IsExistInitialDownloadAsset() const {
  const auto info = _initial->CreateNeededDownloadAssetInfo();
  return info && !info->files.empty();
}

bool AssetBundleManager::IsExistInitialDownloadAssetFromLocal() const {
  return !_initial->CreateNeededDownloadBundleListFromLocalSave().empty();
}

std::string AssetBundleManager::GetStoragePath(std::string_view name) const {
  const DTODownloadAsset* row = FindDownloadAssetInfo(name);
  // The path is worked out from the catalog row and doesn't show that the file is there; a name
  // found in neither catalog gives an empty string.
  return row ? DownloadAssetFileUtil::PrependDownloadAssetStoragePath(row->name, row->hash) : std::string();
}

std::string AssetBundleManager::GetRemotePath(std::string_view name) const {
  const DTODownloadAsset* row = nullptr;
  AssetBundleController* group = FindControllerAndInfo(name, &row);
  // The remote file is addressed by its hash alone, joined to the base URL of the group that lists
  // the name.
  return group ? Download::JoinUrlPath(group->downloader().baseURL(), row->hash) : std::string();
}

bool AssetBundleManager::IsNeedDownloadCatalog() const {
  return _initial->IsNeedDownloadCatalog() || _partial->IsNeedDownloadCatalog();
}

int AssetBundleManager::CalcNeedDownloadCatalogQuantity(const std::string& version) const {
  int count = 0;
  // Each group adds 0 or 1, judged against the version passed in, so two groups give a result from
  // 0 to 2.
  for (auto* group : _controllers) count += group->version().IsNeedDownloadCatalog(version) ? 1 : 0;
  return count;
}

bool AssetBundleManager::IsDownloading() const {
  for (auto* group : _controllers) {
    if (group->downloader().isDownloading()) return true;
  }
  return false;
}

std::size_t AssetBundleManager::DownloadRequestQuantity() const {
  std::size_t count = 0;
  for (auto* group : _controllers) count += group->downloader().downloadRequestQuantity();
  return count;
}

void AssetBundleManager::ClearDownloadRequest() {
  for (auto* group : _controllers) group->ClearRequest();
}

void AssetBundleManager::AutoRelease(bool force) {
  for (auto* group : _controllers) group->AutoRelease(force);
}

void AssetBundleManager::DestroyLoadedBundle(std::string_view name, bool force) {
  // Both groups are asked, because the name alone doesn't tell which of them loaded the bundle.
  for (auto* group : _controllers) group->DestroyLoadedBundle(name, force);
}

void AssetBundleManager::DestroyLoadedBundleAll(bool force) {
  for (auto* group : _controllers) group->DestroyLoadedBundleAll(force);
}

void AssetBundleManager::SetDontAutoReleaseFlagWithDependency(const std::string& name, bool isAutoRelease) {
  // A name the initial group doesn't list is treated as partial without a further check.
  AssetBundleController& owner = _initial->FindAssetInfo(name) != nullptr ? *_initial : *_partial;
  std::vector<std::string> names = owner.FindAllDependencies(name);
  names.push_back(name);
  for (const std::string& each : names) {
    // A dependency may sit in the other group's loader, so each name is tried in both: a bundle
    // with two dependencies makes three names and six lookups.
    for (auto* group : _controllers) {
      // The bundle is loaded under its row name (the variant in use).
      const DTODownloadAsset* row = group->FindInUseAssetInfo(each);
      const std::string loadedName = row ? row->name : group->RecreateFullNameWithVariant(each);
      if (auto loaded = group->FindLoadedBundle(loadedName)) loaded->set_isAutoRelease(isAutoRelease);
    }
  }
}

void AssetBundleManager::DestoryCache(const std::string& name) {
  // Only the broken bundle leaves memory. Unloading every bundle of the
  // store, as well, would leave the kept ones (the popup bundles) in their
  // loaders' tables as empty shells whose assets come back empty.
  DestroyLoadedBundle(name, false);
  // A base name was loaded under its row's name, the variant in use.
  const DTODownloadAsset* row = nullptr;
  for (auto* group : _controllers) {
    row = group->FindInUseAssetInfo(name);
    if (row == nullptr) continue;
    group->DestroyLoadedBundle(row->name, false);
    // The first group with a row in use ends the search, and `row` keeps its hash for the delete
    // below.
    break;
  }
  // Once the groups are ready the catalog row decides which file goes, and without a row nothing
  // is deleted. Before that, the hash comes from the version saves, looked up under the name as
  // given.
  if (IsReady()) {
    if (row != nullptr) DownloadAssetFileUtil::DeleteCache(row->hash);
    return;
  }
  const std::string hash = FetchHashFromSaveData(name);
  if (!hash.empty()) DownloadAssetFileUtil::DeleteCache(hash);
}

void AssetBundleManager::DestoryCacheAll() {
  // The loaders' tables are emptied before the store unloads its bundles, so no table is left
  // holding containers of unloaded bundles; the files go last.
  DestroyLoadedBundleAll(false);
  Engine::AssetBundle::UnloadAllAssetBundles(false);
  DownloadAssetFileUtil::DeleteRootDirectory();
}

void AssetBundleManager::DestorySaveData() {
  for (auto* group : _controllers) group->DestorySaveData();
}

}  // namespace Velmo::Networking::DownloadAsset
