// The bundle downloader of a group: fetches each bundle once into the cache,
// however many callers wait for it, validates the file before it may enter
// the cache, and on any failure stops the whole download queue until the
// page asks for a retry. Main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cache/bundle_catalog_reader.h"
#include "assets/cache/download_asset_version_manager.h"
#include "assets/download/download_event_handler.h"
#include "assets/download/download_request.h"
#include "net/http/http_types.h"

namespace Velmo::Networking::DownloadAsset {

// The code of a failed transfer: network, time-out and abort first, then
// the HTTP status (403, 404, anything else Unknown).
ErrorType ErrorTypeFromTransfer(const HTTP::ErrorResponseData* record);

using DownloadCompletion = std::function<void()>;

class IDownloadAssetDownloader {
 public:
  virtual ~IDownloadAssetDownloader() = default;
  virtual bool isDownloading() const = 0;
  virtual std::size_t downloadRequestQuantity() const = 0;
  virtual const std::string& baseURL() const = 0;
  virtual void set_baseURL(std::string url) = 0;
  virtual float timeout() const = 0;
  virtual void set_timeout(float seconds) = 0;
  virtual void Download(const std::vector<const DTODownloadAsset*>& rows, DownloadEventHandler handler,
                        DownloadCompletion completion) = 0;
  virtual void Download(const DTODownloadAsset& row, DownloadEventHandler handler) = 0;
  virtual void DownloadIfNeed(const DTODownloadAsset& row, DownloadEventHandler handler) = 0;
  virtual void DownloadNoneUseExistInNeedDownloadCheck(const std::vector<const DTODownloadAsset*>& rows,
                                                       DownloadEventHandler handler, DownloadCompletion completion) = 0;
  virtual void Download(const DTODownloadAsset& row, DownloadEventHandler handler, const CacheListing& listing) = 0;
  virtual void DownloadIfNeed(const DTODownloadAsset& row, DownloadEventHandler handler,
                              const CacheListing& listing) = 0;
  virtual void Retry() = 0;
  virtual void UpdateContainer(std::shared_ptr<const IBundleCatalogReader> catalog) = 0;
  virtual void SetVersionManager(IDownloadAssetVersionManager* version) = 0;
  virtual void ClearRequest() = 0;
  virtual void CancelRequest(std::string_view key) = 0;
};

class DownloadAssetDownloader : public IDownloadAssetDownloader {
 public:
  DownloadAssetDownloader();
  ~DownloadAssetDownloader() override;

  bool isDownloading() const override { return !_downloadingBundleHandlers.empty(); }
  std::size_t downloadRequestQuantity() const override { return _downloadingBundleHandlers.size(); }
  const std::string& baseURL() const override { return _baseURL; }
  void set_baseURL(std::string url) override { _baseURL = std::move(url); }
  float timeout() const override { return _timeout; }
  void set_timeout(float seconds) override { _timeout = seconds; }

  void Download(const std::vector<const DTODownloadAsset*>& rows, DownloadEventHandler handler,
                DownloadCompletion completion) override;
  // A row that is current in the cache finishes at once, without a transfer.
  void Download(const DTODownloadAsset& row, DownloadEventHandler handler) override;
  void DownloadIfNeed(const DTODownloadAsset& row, DownloadEventHandler handler) override;
  // The cache is listed once for the whole batch.
  void DownloadNoneUseExistInNeedDownloadCheck(const std::vector<const DTODownloadAsset*>& rows,
                                               DownloadEventHandler handler, DownloadCompletion completion) override;
  void Download(const DTODownloadAsset& row, DownloadEventHandler handler, const CacheListing& listing) override;
  void DownloadIfNeed(const DTODownloadAsset& row, DownloadEventHandler handler, const CacheListing& listing) override;
  void Retry() override;
  void UpdateContainer(std::shared_ptr<const IBundleCatalogReader> catalog) override {
    _catalogContainer = std::move(catalog);
  }
  void SetVersionManager(IDownloadAssetVersionManager* version) override { _version = version; }
  // Forgets every request and handler; running transfers are not aborted.
  void ClearRequest() override;
  // The same for one bundle: its handler, its failed request kept for a
  // retry and its request in the queue are forgotten.
  void CancelRequest(std::string_view key) override;

 protected:
  virtual void DownloadBundle(const DTODownloadAsset& row, DownloadEventHandler handler);
  virtual std::shared_ptr<Download::BundleDownloadRequest> CreateDownloadReqest(const DTODownloadAsset& row);
  virtual void DownloadBundlePostProcess(const std::string& key, Download::DownloadRequest& request);

 private:
  using PerRow = std::function<void(const DTODownloadAsset&, DownloadEventHandler)>;
  void DownloadAssets(const std::vector<const DTODownloadAsset*>& rows, DownloadEventHandler handler,
                      DownloadCompletion completion, const PerRow& perRow);
  void FinishCurrent(const DTODownloadAsset& row, const DownloadEventHandler& handler);
  void OnDownloadError(const std::string& key, Download::DownloadRequest& request, ErrorType type);
  void RemoveRequest(const Download::DownloadRequest& request);

  std::string _baseURL;
  float _timeout = 10.0f;
  IDownloadAssetVersionManager* _version = nullptr;
  std::map<std::string, DownloadEventHandler, std::less<>> _downloadingBundleHandlers;
  std::vector<std::shared_ptr<Download::DownloadRequest>> _request;
  std::vector<std::shared_ptr<Download::DownloadRequest>> _errorRequests;
  std::shared_ptr<const IBundleCatalogReader> _catalogContainer;
  // Request callbacks may come after the downloader is gone.
  std::shared_ptr<DownloadAssetDownloader*> _self;
};

}  // namespace Velmo::Networking::DownloadAsset
