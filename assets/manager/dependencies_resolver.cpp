/*
 * Finds which group owns a bundle and handles its dependencies before the bundle itself, for
 * download and for loading. DownloadBundle counts finished dependencies through callbacks, while
 * LoadBundle and LoadBundleSync load within the call; LoadFromCacheOrDownload chains the first
 * two. The first argument of a ResolveError is true when no permitted group has the bundle, and
 * false when a group failed to download or load it.
 */
#include "assets/manager/dependencies_resolver.h"

#include <vector>

namespace Velmo::Networking::DownloadAsset {

std::string NotFindBundleMessage(std::string_view name) { return "Not Find Bundle :" + std::string(name); }

std::string InitialToPartialMessage(std::string_view bundle, std::string_view dependency) {
  return "dependency bundleError. initialBundle depends on partialBundle :  " + std::string(bundle) + " on " +
         std::string(dependency);
}

std::string LoadFailedMessage(std::string_view name) { return "LoadBundle is NULL :  " + std::string(name); }

AssetBundleController* DependenciesResolver::Owner(std::string_view name) const {
  // The initial group is asked first, so it owns a name that both groups list.
  if (_initial.FindAssetInfo(name) != nullptr) return &_initial;
  if (_partial.FindAssetInfo(name) != nullptr) return &_partial;
  return nullptr;
}

// Partial bundles may depend on either group, initial bundles on the initial group alone. With
// dependency d listed just in partial, a partial owner gets the partial group, while an initial
// owner gets null and DependencyInitialToPartial. A d listed in neither gives NotFindBundle. An
// empty onError keeps the lookup silent.
AssetBundleController* DependenciesResolver::DependencyOwner(const AssetBundleController& owner,
                                                             std::string_view bundle, std::string_view dependency,
                                                             ResolveError& onError) const {
  if (_initial.FindAssetInfo(dependency) != nullptr) return &_initial;
  const bool partialHas = _partial.FindAssetInfo(dependency) != nullptr;
  if (partialHas && &owner == &_partial) return &_partial;
  if (onError) {
    if (partialHas) {
      onError(true, ErrorType::DependencyInitialToPartial, InitialToPartialMessage(bundle, dependency));
    } else {
      onError(true, ErrorType::NotFindBundle, NotFindBundleMessage(dependency));
    }
  }
  return nullptr;
}

void DependenciesResolver::DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ResolveError onError) {
  AssetBundleController* owner = Owner(name);
  if (owner == nullptr) {
    if (onError) onError(true, ErrorType::NotFindBundle, NotFindBundleMessage(name));
    return;
  }
  const std::vector<std::string> dependencies = owner->FindAllDependencies(name);
  const DownloadErrorEvent passOn = [onError](ErrorType type, const std::string& text) {
    if (onError) onError(false, type, text);
  };
  auto downloadSelf = [owner, name, onFinish = std::move(onFinish), passOn] {
    // The row is looked up again by name when this step runs, so no row pointer has to stay valid
    // while the dependencies download.
    const DTODownloadAsset* row = owner->FindAssetInfo(name);
    if (row != nullptr) owner->DownloadBundle(*row, DownloadEventHandler(onFinish, passOn));
  };
  if (dependencies.empty()) return downloadSelf();
  auto counter = std::make_shared<std::size_t>(0);
  const std::size_t total = dependencies.size();
  for (const std::string& dependency : dependencies) {
    AssetBundleController* group = DependencyOwner(*owner, name, dependency, onError);
    // A dependency without a permitted group is not counted, so the count stays short of the total
    // and the bundle itself is not requested; the other dependencies still download.
    if (group == nullptr) continue;
    DownloadEventHandler handler(
        [counter, total, downloadSelf](const DownloadBundleInfo&) {
          // With three dependencies the third success makes the count 3 and starts the bundle
          // itself. A failed one goes to passOn and isn't counted.
          if (++*counter == total) downloadSelf();
        },
        passOn);
    group->DownloadBundle(*group->FindAssetInfo(dependency), std::move(handler));
  }
}

std::shared_ptr<LoadBundleData> DependenciesResolver::LoadFrom(AssetBundleController& group, const std::string& name,
                                                               ErrorType& error) {
  auto data = group.FindOrLoadBundle(name, error);
  // A null result leaves here with an error code, even when the group set none.
  if (!data && error == ErrorType::None) error = ErrorType::LoadFailedBundle;
  return data;
}

void DependenciesResolver::LoadBundle(const std::string& name, const LoadFinish& onFinish, ResolveError onError) {
  AssetBundleController* owner = Owner(name);
  if (owner == nullptr) {
    if (onError) onError(true, ErrorType::NotFindBundle, NotFindBundleMessage(name));
    return;
  }
  bool failed = false;
  for (const std::string& dependency : owner->FindAllDependencies(name)) {
    AssetBundleController* group = DependencyOwner(*owner, name, dependency, onError);
    if (group == nullptr) {
      // The loop goes on after a failure so that one call reports every dependency that fails;
      // those already loaded stay in their groups.
      failed = true;
      continue;
    }
    ErrorType error = ErrorType::None;
    if (!LoadFrom(*group, dependency, error)) {
      failed = true;
      // Each group reports its own code: 301 for a file missing from the
      // cache, 302 for one that does not load, whichever group holds it.
      if (onError) onError(false, error, LoadFailedMessage(dependency));
    }
  }
  if (failed) return;
  ErrorType error = ErrorType::None;
  // The bundle is loaded under its row's name, which can differ from the requested one.
  const std::string rowName = owner->FindAssetInfo(name)->name;
  auto data = LoadFrom(*owner, rowName, error);
  if (!data) {
    if (onError) onError(false, error, LoadFailedMessage(rowName));
    return;
  }
  if (onFinish) onFinish(*data);
}

std::shared_ptr<LoadBundleData> DependenciesResolver::LoadBundleSync(const std::string& name, ErrorType& error) {
  error = ErrorType::None;
  AssetBundleController* owner = Owner(name);
  if (owner == nullptr) {
    error = ErrorType::NotFindBundle;
    return nullptr;
  }
  // The empty callback silences DependencyOwner: here a dependency without a permitted group is
  // skipped, where LoadBundle gives up. One that fails to load ends the call with its code.
  ResolveError quiet;
  for (const std::string& dependency : owner->FindAllDependencies(name)) {
    AssetBundleController* group = DependencyOwner(*owner, name, dependency, quiet);
    if (group == nullptr) continue;
    if (!LoadFrom(*group, dependency, error)) return nullptr;
  }
  return LoadFrom(*owner, name, error);
}

void DependenciesResolver::LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, ResolveError onError) {
  // The lambda takes its own copy of onError before the last line moves it into DownloadBundle, so
  // both halves can report. The load runs only after the bundle's own download has finished.
  auto load = [this, name, onFinish = std::move(onFinish), onError](const DownloadBundleInfo&) {
    LoadBundle(name, onFinish, onError);
  };
  DownloadBundle(name, std::move(load), std::move(onError));
}

}  // namespace Velmo::Networking::DownloadAsset
