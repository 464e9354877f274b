/*
 * Keeps a group's loaded bundles in a map by name and releases them singly, all together, or by
 * their automatic release flag. Each release takes the entry out of the table before it calls
 * Destroy on the container, so code reached from Destroy finds the table already updated.
 */
#include "assets/loader/download_asset_loader.h"

#include <vector>

namespace Velmo::Networking::DownloadAsset {

DownloadBundleInfo::DownloadBundleInfo(std::string name, std::string hashText, std::string_view typeText)
    : bundleName(std::move(name)),
      hash(std::move(hashText)),
      type(ParseBundleType(typeText).value_or(BundleType::none)) {}

std::shared_ptr<ILoadedBundleContainer> DownloadAssetLoader::FindLoadedBundle(std::string_view name) const {
  auto it = _loadedBundles.find(name);
  return it == _loadedBundles.end() ? nullptr : it->second;
}

void DownloadAssetLoader::DownloadBundlePostProcess(const DownloadBundleInfo& info, bool renewed) {
  if (!renewed) return;
  auto it = _loadedBundles.find(info.bundleName);
  if (it == _loadedBundles.end()) return;
  // The local pointer keeps the container alive once erase has dropped the table's share.
  std::shared_ptr<ILoadedBundleContainer> container = it->second;
  _loadedBundles.erase(it);
  container->Destroy(false);
}

void DownloadAssetLoader::DestroyBundle(std::string_view name, bool force) {
  auto it = _loadedBundles.find(name);
  if (it == _loadedBundles.end()) return;
  std::shared_ptr<ILoadedBundleContainer> container = it->second;
  _loadedBundles.erase(it);
  container->Destroy(force);
}

void DownloadAssetLoader::DestroyBundleAll(bool force) {
  LoadedBundles bundles;
  // After the swap the member table is empty, so a lookup or release made from inside a Destroy
  // can't disturb this loop.
  bundles.swap(_loadedBundles);
  for (auto& [name, container] : bundles) container->Destroy(force);
}

void DownloadAssetLoader::AutoRelease(bool force) {
  // A copy of the names: a destroy may reach back into the table.
  std::vector<std::string> names;
  for (const auto& [name, container] : _loadedBundles) {
    if (container->isAutoRelease()) names.push_back(name);
  }
  // A name that an earlier destroy already removed is simply not found by DestroyBundle.
  for (const std::string& name : names) DestroyBundle(name, force);
}

}  // namespace Velmo::Networking::DownloadAsset
