#include "assets/download/download_request.h"

#include "assets/cache/download_asset_file_util.h"
#include "assets/download/download_manager.h"

namespace Velmo::Networking::Download {

void DownloadRequest::OnReceived(const HTTP::ResponseData& response) {
  data = response.data;
  if (onRequestFinish) onRequestFinish(*this);
}

void DownloadRequest::OnErrorReceived(std::shared_ptr<HTTP::ErrorResponseData> record) {
  data.reset();
  error = std::move(record);
  if (onRequestErrorFinish) onRequestErrorFinish(*this);
}

void DownloadRequest::Download() { Game::DownloadManager::instance().RegisterRequest(shared_from_this()); }

BundleDownloadRequest::BundleDownloadRequest(const std::string& baseAddress, std::string path,
                                             const DownloadAsset::DTODownloadAsset& row, Finish onFinish,
                                             Finish onErrorFinish)
    : DownloadRequest(JoinUrlPath(baseAddress, row.hash), std::move(onFinish), std::move(onErrorFinish)),
      info(row),
      savePath(std::move(path)) {
  const size_t slash = savePath.find_last_of('/');
  const std::string fileName = slash == std::string::npos ? savePath : savePath.substr(slash + 1);
  temporaryPath = DownloadAsset::DownloadAssetFileUtil::PrependDownloadAssetIncomingPath(fileName);
}

std::string JoinUrlPath(std::string_view base, std::string_view tail) {
  if (base.empty()) return std::string(tail);
  if (tail.empty()) return std::string(base);
  const bool baseSlash = base.back() == '/';
  const bool tailSlash = tail.front() == '/';
  if (baseSlash && tailSlash) return std::string(base) + std::string(tail.substr(1));
  if (baseSlash || tailSlash) return std::string(base) + std::string(tail);
  return std::string(base) + "/" + std::string(tail);
}

}  // namespace Velmo::Networking::Download
