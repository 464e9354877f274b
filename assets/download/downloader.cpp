#include "assets/download/downloader.h"

#include "assets/cache/cache_sync.h"
#include "engine/io/file_system.h"
#include "framework/storage/local_file.h"
#include "net/http/streaming_assets_connector.h"
#include "net/http/web_request_connector.h"

namespace Velmo::Networking::Download {

void Downloader::Download(OnDownloadFinished onFinished, OnDownloadError onError) {
  if (started_) return;
  started_ = true;
  onFinished_ = std::move(onFinished);
  onError_ = std::move(onError);

  std::shared_ptr<HTTP::IConnector> connector = CreateConnector();
  if (!connector) {
    auto record = std::make_shared<HTTP::ErrorResponseData>();
    record->message = "No connector for " + request_->url;
    ReportError(std::move(record));
    return;
  }
  connector_ = connector;
  connector->set_timeout(request_->timeout);
  if (request_->onProgress) {
    // The request's callbacks are read at each notice, so callbacks merged
    // in later are heard too.
    std::weak_ptr<DownloadRequest> weak = request_;
    connector->set_onProgress([weak](double previous, double current) {
      if (auto request = weak.lock(); request && request->onProgress) {
        request->onProgress(*request, static_cast<float>(previous), static_cast<float>(current));
      }
    });
  }
  std::shared_ptr<Downloader> self = shared_from_this();
  connector->Send(
      [self](std::shared_ptr<HTTP::ResponseData> response) { self->OnConnectorFinished(std::move(response)); },
      [self](std::shared_ptr<HTTP::ErrorResponseData> record) { self->OnConnectorError(std::move(record)); }, false);
}

void Downloader::Abort() {
  if (auto connector = connector_.lock()) connector->Abort();
}

void Downloader::OnConnectorFinished(std::shared_ptr<HTTP::ResponseData> response) {
  if (response && response->HasBody()) {
    ReportFinished(std::move(response));
  } else {
    ReportError(nullptr);
  }
}

void Downloader::OnConnectorError(std::shared_ptr<HTTP::ErrorResponseData> record) { ReportError(std::move(record)); }

void Downloader::ReportFinished(std::shared_ptr<HTTP::ResponseData> response) {
  OnDownloadFinished callback = std::exchange(onFinished_, nullptr);
  onError_ = nullptr;
  if (callback) callback(*this, std::move(response));
}

void Downloader::ReportError(std::shared_ptr<HTTP::ErrorResponseData> record) {
  OnDownloadError callback = std::exchange(onError_, nullptr);
  onFinished_ = nullptr;
  if (callback) callback(*this, std::move(record));
}

std::shared_ptr<HTTP::IConnector> WebRequestDownloader::CreateConnector() {
  return std::make_shared<HTTP::WebRequestBufferConnector>(request()->url, HTTP::HTTPMethod::Get);
}

std::shared_ptr<HTTP::IConnector> WebRequestBundleDownloader::CreateConnector() {
  auto* bundle = static_cast<BundleDownloadRequest*>(request().get());
  if (bundle->temporaryPath.empty() || bundle->savePath.empty()) return nullptr;
  auto connector =
      std::make_shared<HTTP::WebRequestFileConnector>(bundle->url, bundle->temporaryPath, HTTP::HTTPMethod::Get);
  if (std::shared_ptr<IBodyCheck> check = bundle->check) {
    check->Begin();
    connector->set_onBody([check](std::span<const std::uint8_t> bytes) { check->Append(bytes); });
  }
  return connector;
}

void WebRequestBundleDownloader::OnConnectorFinished(std::shared_ptr<HTTP::ResponseData> response) {
  auto* bundle = static_cast<BundleDownloadRequest*>(request().get());
  if (bundle->check && !bundle->check->Accept()) {
    Storage::LocalFile::Delete(bundle->temporaryPath);
    auto record = std::make_shared<HTTP::ErrorResponseData>();
    record->statusCode = response ? response->statusCode : 0;
    record->message = "The downloaded file was not accepted";
    ReportError(std::move(record));
    return;
  }
  Storage::LocalFile::CreateParentDirectory(bundle->savePath);
  Engine::IoStatus moved = Engine::IoStatus::Ok();
  {
    // The file and its cache entry reach the disk with the gathered flushes.
    const DownloadAsset::CacheSync::Scope gathered;
    moved = Engine::FileSystem::Rename(bundle->temporaryPath, bundle->savePath);
  }
  if (!moved) {
    Storage::LocalFile::Delete(bundle->temporaryPath);
    auto record = std::make_shared<HTTP::ErrorResponseData>();
    record->statusCode = response ? response->statusCode : 0;
    record->message = moved.message();
    ReportError(std::move(record));
    return;
  }
  Downloader::OnConnectorFinished(std::move(response));
}

void WebRequestBundleDownloader::OnConnectorError(std::shared_ptr<HTTP::ErrorResponseData> record) {
  Storage::LocalFile::Delete(static_cast<BundleDownloadRequest*>(request().get())->temporaryPath);
  Downloader::OnConnectorError(std::move(record));
}

std::shared_ptr<HTTP::IConnector> PackagedDownloader::CreateConnector() {
  return std::make_shared<HTTP::StreamingAssetsConnector>(request()->url, HTTP::HTTPMethod::Get);
}

}  // namespace Velmo::Networking::Download
