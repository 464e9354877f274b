// The group loader of the remote groups: turns a catalog row into a loaded
// bundle by reading its cached file, undoing the head scramble in memory
// and loading the bundle from that one buffer; raw rows are read as they
// are. Every load of a group, the manifest "root" included, goes through it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "assets/loader/download_asset_loader.h"
#include "engine/io/asset_bundle.h"

namespace Velmo::Networking::AssetBundle {

class AssetBundleLoader : public DownloadAsset::DownloadAssetLoader {
 public:
  using ErrorType = DownloadAsset::ErrorType;
  using Container = std::shared_ptr<DownloadAsset::ILoadedBundleContainer>;

  // Looks the name up in the catalog; a name it does not hold gives
  // NotFindBundle.
  Container Load(std::string_view name, ErrorType& error) override;
  // The container already loaded under the row's name, else a new load.
  Container Load(const DownloadAsset::DTODownloadAsset& row, ErrorType& error);
  Container LoadAssetBundle(const DownloadAsset::DTODownloadAsset& row, ErrorType& error);

  // The cached file of the row's hash, unscrambled and loaded: 301 when
  // there is no file, 302 when it does not read or is not a bundle. The
  // cached file itself is never changed.
  static std::shared_ptr<Engine::AssetBundle> LoadAssetBundleFromCache(const DownloadAsset::DTODownloadAsset& row,
                                                                       ErrorType& error);
  static std::shared_ptr<std::vector<std::uint8_t>> LoadRawDataFromCache(const DownloadAsset::DTODownloadAsset& row,
                                                                         ErrorType& error);

  // The un-scramble step alone, over bytes in memory: what a fuzz target
  // and the benchmark drive. Takes the buffer over; never copies it.
  static std::shared_ptr<Engine::AssetBundle> LoadScrambledBundle(std::vector<std::uint8_t> bytes, ErrorType& error);
};

}  // namespace Velmo::Networking::AssetBundle
