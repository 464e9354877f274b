// What a page receives from a bundle load: a LoadBundleData whose loader
// gives the assets of a bundle by name and type, or the bytes of a raw
// bundle. The loaders point at the group's loaded container, so keeping a
// bundle across page changes is a call on the loader. Main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cache/download_asset_records.h"
#include "assets/loader/loaded_bundle_container.h"
#include "engine/io/asset_bundle.h"

namespace Velmo::Networking::DownloadAsset {

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;
  virtual const std::string& identify() const = 0;
  virtual BundleType type() const = 0;
  virtual void DontAutoRelease() = 0;
};

class AssetBundleAssetLoader : public IAssetLoader {
 public:
  AssetBundleAssetLoader() = default;
  AssetBundleAssetLoader(std::string bundleName, std::shared_ptr<LoadedAssetBundleContainer> container);

  const std::string& identify() const override { return _identify; }
  BundleType type() const override { return BundleType::assetBundle; }

  // The asset of the first name in the bundle's asset list; none when the
  // bundle holds no asset.
  virtual std::shared_ptr<Engine::BundleAsset> LoadAsset(Engine::AssetType type);
  virtual std::shared_ptr<Engine::BundleAsset> LoadAsset(Engine::AssetType type, std::string_view assetName);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    return std::static_pointer_cast<T>(LoadAsset(Engine::Detail::AssetTypeOf<T>::value, assetName));
  }
  virtual std::vector<std::shared_ptr<Engine::BundleAsset>> LoadAllAssets();
  virtual std::vector<std::shared_ptr<Engine::BundleAsset>> LoadAllAssets(Engine::AssetType type);
  virtual bool Contains(std::string_view assetName) const;
  void DontAutoRelease() override;

  const std::shared_ptr<Engine::AssetBundle>& bundle() const { return _bundle; }

 private:
  std::string _identify;
  std::shared_ptr<Engine::AssetBundle> _bundle;
  std::shared_ptr<LoadedAssetBundleContainer> _container;
};

class RawBundleAssetLoader : public IAssetLoader {
 public:
  RawBundleAssetLoader(std::string bundleName, std::shared_ptr<LoadedRawBundleContainer> container);

  const std::string& identify() const override { return _identify; }
  BundleType type() const override { return BundleType::raw; }
  void DontAutoRelease() override;
  // Empty when constructed over a destroyed container.
  const std::vector<std::uint8_t>& bytes() const;

 private:
  std::string _identify;
  LoadedRawBundleContainer::Bytes _bytes;
  std::shared_ptr<LoadedRawBundleContainer> _container;
};

class LoadBundleData {
 public:
  explicit LoadBundleData(std::shared_ptr<IAssetLoader> loader) : _loader(std::move(loader)) {}

  const std::shared_ptr<IAssetLoader>& loader() const { return _loader; }
  std::shared_ptr<AssetBundleAssetLoader> assetBundleLoader() const { return GetLoader<AssetBundleAssetLoader>(); }
  std::shared_ptr<RawBundleAssetLoader> rawDataLoader() const { return GetLoader<RawBundleAssetLoader>(); }
  template <class T>
  std::shared_ptr<T> GetLoader() const {
    return std::dynamic_pointer_cast<T>(_loader);
  }

 private:
  std::shared_ptr<IAssetLoader> _loader;
};

// Raised by a group when its manifest bundle does not load from the cache.
class LoadAssetException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Velmo::Networking::DownloadAsset
