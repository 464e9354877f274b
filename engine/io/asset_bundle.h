// The bundle store: a bundle file loaded from bytes in memory, its asset
// names, and its assets by name and type. The file's bytes are taken over,
// not copied; the objects handed out point into them. Loaded bundles are
// known process-wide so that every one can be unloaded at once. Main thread.
//
//   auto bundle = AssetBundle::LoadFromMemory(std::move(bytes));
//   if (!bundle) { /* bundle.message(): why the bytes are not a bundle */ }
//   auto table = (*bundle)->LoadAsset<TextAsset>("Assets/.../card.csv");
//   (*bundle)->Unload(false);  // `table` stays readable
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/asset_bundle_manifest.h"
#include "engine/io/bundle_asset.h"
#include "engine/io/io_result.h"

namespace Velmo::Engine {

namespace Detail {
template <class T>
struct AssetTypeOf;
template <>
struct AssetTypeOf<TextAsset> {
  static constexpr AssetType value = AssetType::Text;
};
template <>
struct AssetTypeOf<BytesAsset> {
  static constexpr AssetType value = AssetType::Bytes;
};
template <>
struct AssetTypeOf<SerializedAsset> {
  static constexpr AssetType value = AssetType::Serialized;
};
template <>
struct AssetTypeOf<SpriteAsset> {
  static constexpr AssetType value = AssetType::Sprite;
};
template <>
struct AssetTypeOf<AssetBundleManifest> {
  static constexpr AssetType value = AssetType::Manifest;
};
}  // namespace Detail

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // Checks the header, the index checksum and every entry's bounds; bytes
  // that are not a whole bundle file fail with CorruptArchive and a text
  // that says what is wrong. Two assets of one name are an error too, and
  // so is a sprite whose size fields do not read.
  static IoResult<std::shared_ptr<AssetBundle>> LoadFromMemory(std::vector<std::uint8_t> bytes);
  // Copies the bytes once; for callers that do not own a buffer.
  static IoResult<std::shared_ptr<AssetBundle>> LoadFromMemory(std::span<const std::uint8_t> bytes);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // In file order. Empty once unloaded.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(std::string_view assetName) const;

  // The asset of that name when it has that type; none otherwise, and none
  // once the bundle is unloaded. A second load gives the same object. A
  // manifest whose payload does not read gives none.
  std::shared_ptr<BundleAsset> LoadAsset(std::string_view assetName, AssetType type);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName) {
    return std::static_pointer_cast<T>(LoadAsset(assetName, Detail::AssetTypeOf<T>::value));
  }
  // Every asset (that loads), in file order; or only those of one type.
  std::vector<std::shared_ptr<BundleAsset>> LoadAllAssets();
  std::vector<std::shared_ptr<BundleAsset>> LoadAllAssets(AssetType type);

  // Drops the bundle's hold on its file. With `unloadAllLoadedObjects` the
  // objects taken from it are emptied as well; without, they stay readable
  // for as long as someone holds them.
  void Unload(bool unloadAllLoadedObjects);
  bool isLoaded() const { return loaded_; }

  // Every bundle that is still loaded, unloaded at once.
  static void UnloadAllAssetBundles(bool unloadAllObjects);
  static std::size_t LoadedBundleCount();

 private:
  struct Entry {
    std::string name;
    AssetType type;
    std::span<const std::uint8_t> payload;
    std::shared_ptr<BundleAsset> loaded;
  };

  explicit AssetBundle(BundleBuffer buffer) : buffer_(std::move(buffer)) {}
  static IoStatus ReadIndex(AssetBundle& bundle);
  std::shared_ptr<BundleAsset> Materialize(Entry& entry);

  BundleBuffer buffer_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, std::size_t> byName_;
  bool loaded_ = true;
};

}  // namespace Velmo::Engine
