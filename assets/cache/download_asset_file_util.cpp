/*
 * Maps hashes to paths in two sibling folders, Data for finished files and Incoming for running
 * transfers, and does the cache's file access on top of that. Calls for a single file build their
 * path through the Prepend methods, whose empty result means the name was refused and must be
 * tested before the disk is touched. No listing or path is remembered between calls.
 */
#include "assets/cache/download_asset_file_util.h"

#include "assets/cache/cache_file_name.h"
#include "engine/io/file_system.h"

namespace Velmo::Networking::DownloadAsset {

std::string DownloadAssetFileUtil::GetDownloadAssetCachePath() {
  return Storage::TemporaryFile::AppendTemporaryPath("Data");
}

std::string DownloadAssetFileUtil::GetDownloadAssetIncomingPath() {
  return Storage::TemporaryFile::AppendTemporaryPath("Incoming");
}

std::string DownloadAssetFileUtil::PrependDownloadAssetCachePath(std::string_view hash) {
  // A name such as "a/b" is refused for its slash, since joining it would leave the flat folder.
  if (!IsSafeCacheFileName(hash)) return {};
  return GetDownloadAssetCachePath() + "/" + std::string(hash);
}

std::string DownloadAssetFileUtil::PrependDownloadAssetIncomingPath(std::string_view hash) {
  if (!IsSafeCacheFileName(hash)) return {};
  return GetDownloadAssetIncomingPath() + "/" + std::string(hash);
}

bool DownloadAssetFileUtil::ExistsInCache(std::string_view hash) {
  const std::string path = PrependDownloadAssetCachePath(hash);
  return !path.empty() && Engine::FileSystem::FileExists(path);
}

Storage::LocalFileResult<std::vector<std::uint8_t>> DownloadAssetFileUtil::LoadByteInCache(std::string_view hash) {
  const std::string path = PrependDownloadAssetCachePath(hash);
  // A refused name comes back as an InvalidArgument status and never reaches the loader.
  if (path.empty()) {
    return {{},
            Storage::LocalFileStatus::FromIo(
                Engine::IoStatus::Fail(Engine::IoError::InvalidArgument, "not a cache file name"))};
  }
  return Storage::LocalFile::LoadByte(path);
}

Storage::LocalFileResult<std::string> DownloadAssetFileUtil::LoadStringInCache(std::string_view hash) {
  const std::string path = PrependDownloadAssetCachePath(hash);
  if (path.empty()) {
    return {{},
            Storage::LocalFileStatus::FromIo(
                Engine::IoStatus::Fail(Engine::IoError::InvalidArgument, "not a cache file name"))};
  }
  return Storage::LocalFile::LoadString(path);
}

void DownloadAssetFileUtil::DeleteCache(std::string_view hash) {
  const std::string path = PrependDownloadAssetCachePath(hash);
  if (!path.empty()) Storage::LocalFile::Delete(path);
}

// Removes only the Data folder; transfers in Incoming are left alone.
Storage::LocalFileStatus DownloadAssetFileUtil::DeleteRootDirectory() {
  return Storage::LocalFile::DeleteDirectory(GetDownloadAssetCachePath());
}

CacheListing DownloadAssetFileUtil::CreateInCacheAssetList() {
  CacheListing listing;
  auto names = Engine::FileSystem::ListFileNames(GetDownloadAssetCachePath());
  // A folder that cannot be listed gives the same empty listing as an empty cache.
  if (!names) return listing;
  listing.reserve(names->size());
  for (auto& name : *names) listing.insert(std::move(name));
  return listing;
}

// The name is ignored because files are stored by hash alone: two bundles with one hash share one
// file.
bool DownloadAssetFileUtil::Exists(std::string_view, std::string_view hash) { return ExistsInCache(hash); }

std::string DownloadAssetFileUtil::PrependDownloadAssetStoragePath(std::string_view, std::string_view hash) {
  return PrependDownloadAssetCachePath(hash);
}

}  // namespace Velmo::Networking::DownloadAsset
