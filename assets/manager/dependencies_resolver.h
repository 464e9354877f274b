// Which group owns a bundle, and its dependencies fetched or loaded before
// it. A bundle of the group "initial" may depend only on bundles of that
// group; a "partial" one on bundles of both. Every error says whether the
// resolver found the fault itself (an unknown name, an initial bundle that
// needs a partial one) or passes on a download or load failure. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "assets/controller/asset_bundle_controller.h"

namespace Velmo::Networking::DownloadAsset {

using ResolveError = std::function<void(bool isResolveError, ErrorType, const std::string& message)>;

std::string NotFindBundleMessage(std::string_view name);
std::string InitialToPartialMessage(std::string_view bundle, std::string_view dependency);
std::string LoadFailedMessage(std::string_view name);

class DependenciesResolver {
 public:
  DependenciesResolver(AssetBundleController& initial, AssetBundleController& partial)
      : _initial(initial), _partial(partial) {}

  // Dependencies first, all at once; the bundle once every one finished.
  void DownloadBundle(const std::string& name, DownloadFinishEvent onFinish, ResolveError onError);
  // From the cache only; completes inside the call.
  void LoadBundle(const std::string& name, const LoadFinish& onFinish, ResolveError onError);
  // A dependency that does not load fails the whole load with its code:
  // a bundle without its dependencies is not usable.
  std::shared_ptr<LoadBundleData> LoadBundleSync(const std::string& name, ErrorType& error);
  void LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish, ResolveError onError);

 private:
  // The owning group, initial first; none for a name neither catalog has.
  AssetBundleController* Owner(std::string_view name) const;
  // The group that serves a dependency of a bundle owned by `owner`.
  AssetBundleController* DependencyOwner(const AssetBundleController& owner, std::string_view bundle,
                                         std::string_view dependency, ResolveError& onError) const;
  std::shared_ptr<LoadBundleData> LoadFrom(AssetBundleController& group, const std::string& name, ErrorType& error);

  AssetBundleController& _initial;
  AssetBundleController& _partial;
};

}  // namespace Velmo::Networking::DownloadAsset
