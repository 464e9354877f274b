// The layout of the bundle cache: one flat folder of files named by their
// hash (bundles) or by the catalog name (catalogs), under the temporary
// folder of the persistent data. Downloads arrive in a folder of their own
// beside it and are moved in only when complete, so a file in the cache
// folder is always whole. Static; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/storage/local_file.h"

namespace Velmo::Networking::DownloadAsset {

// The names of the files directly in the cache folder, listed once.
using CacheListing = std::unordered_set<std::string>;

class DownloadAssetFileUtil {
 public:
  static std::string GetDownloadAssetCachePath();
  // Where transfers write until they are complete.
  static std::string GetDownloadAssetIncomingPath();

  // Cache folder + "/" + hash; empty for a hash that is not a plain file
  // name (see IsSafeCacheFileName), so no unchecked name reaches a path.
  static std::string PrependDownloadAssetCachePath(std::string_view hash);
  // The file a transfer of this cache file writes to first; empty likewise.
  static std::string PrependDownloadAssetIncomingPath(std::string_view hash);

  static bool ExistsInCache(std::string_view hash);
  static Storage::LocalFileResult<std::vector<std::uint8_t>> LoadByteInCache(std::string_view hash);
  static Storage::LocalFileResult<std::string> LoadStringInCache(std::string_view hash);
  // Nothing happens for a missing file.
  static void DeleteCache(std::string_view hash);
  // The cache folder and everything in it, catalogs included.
  static Storage::LocalFileStatus DeleteRootDirectory();
  static CacheListing CreateInCacheAssetList();

  // Every group is delivered remotely in this app.
  static bool IsAllRemoteLocation() { return true; }
  static bool Exists(std::string_view name, std::string_view hash);
  static std::string PrependDownloadAssetStoragePath(std::string_view name, std::string_view hash);
};

}  // namespace Velmo::Networking::DownloadAsset
