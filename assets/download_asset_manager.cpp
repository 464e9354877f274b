/*
 * Builds and swaps the bundle manager behind the singleton, and adapts the pages' text-only error
 * callbacks to it. The page-change hooks split their work: bundle requests and releases go to this
 * manager, while aborting and clearing the queue go to Game::DownloadManager.
 */
#include "assets/download_asset_manager.h"

#include "assets/cache/download_asset_file_util.h"
#include "assets/download/download_manager.h"
#include "framework/storage/local_file.h"

namespace Velmo::Networking::DownloadAsset {

namespace {

ErrorCallback TextOnly(TextErrorCallback onError) {
  // An empty callback must stay empty: wrapped in the lambda it would test as set, and the first
  // error would throw std::bad_function_call.
  if (!onError) return nullptr;
  return [onError = std::move(onError)](ErrorType, const std::string& text) { onError(text); };
}

}  // namespace

void DownloadAssetManager::Initialize(DownloadLocation initialLocation, DownloadLocation partialLocation) {
  // _manager is null on the first call, which the constructor makes. Later calls release the old
  // bundles first, and the member keeps pointing at the old manager until the new one is
  // initialized.
  if (_manager) _manager->DestroyLoadedBundleAll(false);
  auto manager = std::make_unique<AssetBundleManager>();
  manager->Initialize(initialLocation, partialLocation);
  _manager = std::move(manager);
  Storage::LocalFile::CreateDirectory(DownloadAssetFileUtil::GetDownloadAssetCachePath());
}

void DownloadAssetManager::InitializeInitialOnly(DownloadLocation initialLocation) {
  _manager->InitializeInitialOnly(initialLocation);
  Storage::LocalFile::CreateDirectory(DownloadAssetFileUtil::GetDownloadAssetCachePath());
}

void DownloadAssetManager::LoadFromCacheOrDownload(const std::string& name, LoadFinish onFinish,
                                                   TextErrorCallback onError) {
  _manager->LoadFromCacheOrDownload(name, std::move(onFinish), TextOnly(std::move(onError)));
}

void DownloadAssetManager::LoadFromCacheOrDownload(const std::vector<std::string>& names, LoadFinishMap onFinish,
                                                   TextErrorCallback onError) {
  _manager->LoadFromCacheOrDownload(names, std::move(onFinish), TextOnly(std::move(onError)));
}

void AssetPageChangeReleaser::ClearDownloadRequest() { DownloadAssetManager::instance().ClearDownloadRequest(); }

void AssetPageChangeReleaser::AbortDownloads() { Game::DownloadManager::instance().Abort(); }

void AssetPageChangeReleaser::ClearRegisteredDownloads() { Game::DownloadManager::instance().ClearReqest(); }

void AssetPageChangeReleaser::AutoReleaseBundles(bool isForce) {
  DownloadAssetManager::instance().AutoRelease(isForce);
}

}  // namespace Velmo::Networking::DownloadAsset
