// A group's table of loaded bundles and its release rules: by name, all at
// once, or the automatic release of every bundle not marked to stay. The
// group loader that reads scrambled files from the cache derives from it.
// Main thread; every operation runs to its end inside the call.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "assets/cache/bundle_catalog_reader.h"
#include "assets/error_type.h"
#include "assets/loader/loaded_bundle_container.h"

namespace Velmo::Networking::DownloadAsset {

// The outcome of one bundle download.
struct DownloadBundleInfo {
  DownloadBundleInfo() = default;
  // `type` is the member named by the text (none for an empty or unknown one).
  DownloadBundleInfo(std::string name, std::string hashText, std::string_view typeText);
  DownloadBundleInfo(std::string name, BundleType bundleType) : bundleName(std::move(name)), type(bundleType) {}

  std::string bundleName;
  std::string hash;
  BundleType type = BundleType::none;
};

class IDownloadAssetLoader {
 public:
  virtual ~IDownloadAssetLoader() = default;
  virtual std::shared_ptr<ILoadedBundleContainer> Load(std::string_view name, ErrorType& error) = 0;
  virtual std::shared_ptr<ILoadedBundleContainer> FindLoadedBundle(std::string_view name) const = 0;
  virtual void DownloadBundlePostProcess(const DownloadBundleInfo& info, bool renewed) = 0;
  virtual void UpdateContainer(std::shared_ptr<const IBundleCatalogReader> catalog) = 0;
  virtual void DestroyBundle(std::string_view name, bool force) = 0;
  virtual void DestroyBundleAll(bool force) = 0;
  virtual void AutoRelease(bool force) = 0;
};

class DownloadAssetLoader : public IDownloadAssetLoader {
 public:
  using LoadedBundles = std::map<std::string, std::shared_ptr<ILoadedBundleContainer>, std::less<>>;

  std::shared_ptr<ILoadedBundleContainer> FindLoadedBundle(std::string_view name) const override;
  bool IsLoadedBundle(std::string_view name) const { return _loadedBundles.count(name) != 0; }
  // A renewed bundle's loaded copy is dropped (without force) so that the
  // next load reads the new file.
  void DownloadBundlePostProcess(const DownloadBundleInfo& info, bool renewed) override;
  void UpdateContainer(std::shared_ptr<const IBundleCatalogReader> catalog) override {
    _CatalogContainer = std::move(catalog);
  }
  void DestroyBundle(std::string_view name, bool force) override;
  void DestroyBundleAll(bool force) override;
  // Every bundle whose container lets automatic release take it.
  void AutoRelease(bool force) override;

  const LoadedBundles& loadedBundles() const { return _loadedBundles; }
  const std::shared_ptr<const IBundleCatalogReader>& CatalogContainer() const { return _CatalogContainer; }

 protected:
  LoadedBundles _loadedBundles;
  std::shared_ptr<const IBundleCatalogReader>
      _CatalogContainer;  // NOLINT(bugprone-reserved-identifier): subclasses use the name
};

}  // namespace Velmo::Networking::DownloadAsset
