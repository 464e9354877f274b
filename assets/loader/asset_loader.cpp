/*
 * Implements the page-side loaders over a group's loaded containers. Each loader takes its own
 * reference to the bundle or bytes when it is constructed, and keeps the container only to change
 * its release flag. A loader built over a null or already destroyed container answers with null,
 * false or empty results.
 */
#include "assets/loader/asset_loader.h"

namespace Velmo::Networking::DownloadAsset {

// A second call does nothing. The reset drops only the container's reference: a loader made
// earlier still holds the bundle object, though it has been unloaded.
void LoadedAssetBundleContainer::Destroy(bool force) {
  if (!_bundle) return;
  _bundle->Unload(force);
  _bundle.reset();
}

// Members initialize in declaration order, so _bundle is read from the container before the
// pointer is moved into _container.
AssetBundleAssetLoader::AssetBundleAssetLoader(std::string bundleName,
                                               std::shared_ptr<LoadedAssetBundleContainer> container)
    : _identify(std::move(bundleName)),
      _bundle(container ? container->bundle() : nullptr),
      _container(std::move(container)) {}

std::shared_ptr<Engine::BundleAsset> AssetBundleAssetLoader::LoadAsset(Engine::AssetType type) {
  if (!_bundle) return nullptr;
  const std::vector<std::string> names = _bundle->GetAllAssetNames();
  if (names.empty()) return nullptr;
  return LoadAsset(type, names.front());
}

std::shared_ptr<Engine::BundleAsset> AssetBundleAssetLoader::LoadAsset(Engine::AssetType type,
                                                                       std::string_view assetName) {
  // Contains is also false without a bundle, so this one test covers the null pointer before the
  // call below.
  if (!Contains(assetName)) return nullptr;
  return _bundle->LoadAsset(assetName, type);
}

std::vector<std::shared_ptr<Engine::BundleAsset>> AssetBundleAssetLoader::LoadAllAssets() {
  return _bundle ? _bundle->LoadAllAssets() : std::vector<std::shared_ptr<Engine::BundleAsset>>{};
}

std::vector<std::shared_ptr<Engine::BundleAsset>> AssetBundleAssetLoader::LoadAllAssets(Engine::AssetType type) {
  return _bundle ? _bundle->LoadAllAssets(type) : std::vector<std::shared_ptr<Engine::BundleAsset>>{};
}

bool AssetBundleAssetLoader::Contains(std::string_view assetName) const {
  return _bundle && _bundle->Contains(assetName);
}

void AssetBundleAssetLoader::DontAutoRelease() {
  // The flag sits on the shared container, so it applies to the bundle for all its loaders, not
  // just this one.
  if (_container) _container->set_isAutoRelease(false);
}

RawBundleAssetLoader::RawBundleAssetLoader(std::string bundleName, std::shared_ptr<LoadedRawBundleContainer> container)
    : _identify(std::move(bundleName)),
      _bytes(container ? container->bytes() : nullptr),
      _container(std::move(container)) {}

const std::vector<std::uint8_t>& RawBundleAssetLoader::bytes() const {
  // Static, because the function returns a reference and a local vector would be gone by the time
  // the caller read it.
  static const std::vector<std::uint8_t> kNone;
  return _bytes ? *_bytes : kNone;
}

void RawBundleAssetLoader::DontAutoRelease() {
  if (_container) _container->set_isAutoRelease(false);
}

}  // namespace Velmo::Networking::DownloadAsset
