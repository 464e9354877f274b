/*
 * Picks the concrete downloader for a request by its runtime type, and falls back to the
 * connection rule when no type rule matches. CreateDownloader runs the two protected hooks in that
 * order; WebDownloaderFactory puts its bundle check ahead of the base class's packaged check.
 */
#include "assets/download/downloader_factory.h"

namespace Velmo::Networking::Download {

std::shared_ptr<IDownloader> DownloaderFactoryBase::CreateDownloader(std::shared_ptr<DownloadRequest> request) {
  // The request is copied here rather than moved, since the fallback below still needs it when the
  // type rule gives null.
  if (auto downloader = CreateDownloaderByRequestType(request)) return downloader;
  return CreateDownloaderByConnectionTyp(std::move(request));
}

std::shared_ptr<IDownloader> DownloaderFactoryBase::CreateDownloaderByRequestType(
    std::shared_ptr<DownloadRequest> request) {
  if (std::dynamic_pointer_cast<PackagedDownloadRequest>(request)) {
    return std::make_shared<PackagedDownloader>(std::move(request));
  }
  return nullptr;
}

std::shared_ptr<IDownloader> WebDownloaderFactory::CreateDownloaderByConnectionTyp(
    std::shared_ptr<DownloadRequest> request) {
  return std::make_shared<WebRequestDownloader>(std::move(request));
}

std::shared_ptr<IDownloader> WebDownloaderFactory::CreateDownloaderByRequestType(
    std::shared_ptr<DownloadRequest> request) {
  if (std::dynamic_pointer_cast<BundleDownloadRequest>(request)) {
    return std::make_shared<WebRequestBundleDownloader>(std::move(request));
  }
  return DownloaderFactoryBase::CreateDownloaderByRequestType(std::move(request));
}

}  // namespace Velmo::Networking::Download
