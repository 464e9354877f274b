/*
 * Resolves a bundle name to its catalog row, reuses the container already loaded under that name,
 * and otherwise builds one from the cached file. Raw rows keep their bytes as stored, while bundle
 * rows are unscrambled and parsed in memory. Failures come back as a null result with the reason
 * in the error argument, which the row-based steps reset to None on entry.
 */
#include "assets/loader/asset_bundle_loader.h"

#include <optional>

#include "assets/cache/download_asset_file_util.h"
#include "framework/config/game_config.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Networking::AssetBundle {

using DownloadAsset::DownloadAssetFileUtil;
using DownloadAsset::DTODownloadAsset;
using DownloadAsset::ErrorType;

AssetBundleLoader::Container AssetBundleLoader::Load(std::string_view name, ErrorType& error) {
  // A loader without a catalog answers like one whose catalog lacks the name: NotFindBundle and
  // null.
  const DTODownloadAsset* row = _CatalogContainer ? _CatalogContainer->FindBundleInfo(name) : nullptr;
  if (row == nullptr) {
    error = ErrorType::NotFindBundle;
    return nullptr;
  }
  return Load(*row, error);
}

AssetBundleLoader::Container AssetBundleLoader::Load(const DTODownloadAsset& row, ErrorType& error) {
  error = ErrorType::None;
  if (Container loaded = FindLoadedBundle(row.name)) return loaded;
  return LoadAssetBundle(row, error);
}

AssetBundleLoader::Container AssetBundleLoader::LoadAssetBundle(const DTODownloadAsset& row, ErrorType& error) {
  error = ErrorType::None;
  // Checked again because this overload can be called directly; without it such a call would load
  // a second container and replace the registered one.
  if (Container loaded = FindLoadedBundle(row.name)) return loaded;
  Container container;
  if (row.IsRaw()) {
    auto bytes = LoadRawDataFromCache(row, error);
    if (!bytes) return nullptr;
    container = std::make_shared<DownloadAsset::LoadedRawBundleContainer>(std::move(*bytes));
  } else {
    auto bundle = LoadAssetBundleFromCache(row, error);
    if (!bundle) return nullptr;
    container = std::make_shared<DownloadAsset::LoadedAssetBundleContainer>(std::move(bundle));
  }
  // Registered only once loading has succeeded, so a failed load leaves no entry and the next call
  // reads the cache again.
  _loadedBundles[row.name] = container;
  return container;
}

namespace {

// The cached file of the row, read once: 301 when it is not there, 302 when
// it does not read or its size is not the row's.
std::optional<std::vector<std::uint8_t>> ReadCachedFile(const DTODownloadAsset& row, ErrorType& error) {
  error = ErrorType::None;
  if (!DownloadAssetFileUtil::ExistsInCache(row.hash)) {
    error = ErrorType::NotExistsBundleInCache;
    return std::nullopt;
  }
  // The length check needs a positive row size. With size 1000 a 600-byte file gives
  // LoadFailedBundle; with size 0 a file of any length passes.
  auto read = DownloadAssetFileUtil::LoadByteInCache(row.hash);
  // A file cut short (a power loss before the cache's flush reached it)
  // reads as broken, so the load error's cache removal fetches it again.
  if (!read || (row.size > 0 && read.value.size() != static_cast<std::uint64_t>(row.size))) {
    error = ErrorType::LoadFailedBundle;
    return std::nullopt;
  }
  // The explicit move is needed because returning a member of a local would otherwise copy the
  // whole buffer.
  return std::move(read.value);
}

}  // namespace

std::shared_ptr<Engine::AssetBundle> AssetBundleLoader::LoadAssetBundleFromCache(const DTODownloadAsset& row,
                                                                                 ErrorType& error) {
  auto bytes = ReadCachedFile(row, error);
  if (!bytes) return nullptr;
  return LoadScrambledBundle(std::move(*bytes), error);
}

std::shared_ptr<Engine::AssetBundle> AssetBundleLoader::LoadScrambledBundle(std::vector<std::uint8_t> bytes,
                                                                            ErrorType& error) {
  error = ErrorType::None;
  // Must run before LoadFromMemory, which takes the buffer over. It works on the bytes in memory,
  // so the file on disk stays scrambled and can be loaded again the same way.
  Util::CryptoUtil::Xor(bytes, Game::GameConfig::XorKey(), Game::GameConfig::XorLengthMax());
  auto bundle = Engine::AssetBundle::LoadFromMemory(std::move(bytes));
  if (!bundle) {
    error = ErrorType::LoadFailedBundle;
    return nullptr;
  }
  return std::move(*bundle);
}

std::shared_ptr<std::vector<std::uint8_t>> AssetBundleLoader::LoadRawDataFromCache(const DTODownloadAsset& row,
                                                                                   ErrorType& error) {
  auto bytes = ReadCachedFile(row, error);
  if (!bytes) return nullptr;
  return std::make_shared<std::vector<std::uint8_t>>(std::move(*bytes));
}

}  // namespace Velmo::Networking::AssetBundle
