/*
 * Turns bundle rows into requests on the shared download queue and carries their outcomes back to
 * the callers. A row that the version manager finds current finishes at once; otherwise its
 * handler is stored under the row's name and a request is queued, or the handler joins the one
 * stored there. Success removes the stored handler and reports to it, while failure keeps it, sets
 * the request aside and stops the queue until a retry or new work. Request callbacks reach this
 * object through a weak pointer and look the handler up by name, so dropping the stored handler is
 * what silences a request.
 */
#include "assets/download/download_asset_downloader.h"

#include <algorithm>

#include "assets/cache/cache_sync.h"
#include "assets/cache/download_asset_file_util.h"
#include "assets/download/bundle_validation.h"
#include "assets/download/download_manager.h"

namespace Velmo::Networking::DownloadAsset {

using Download::BundleDownloadRequest;
using Download::DownloadRequest;

// The transfer result is judged before the status code, so a timed out request is Timeout whatever
// status it carries. A missing record, or a status other than 403 and 404 such as 500, becomes
// Unknown.
ErrorType ErrorTypeFromTransfer(const HTTP::ErrorResponseData* record) {
  if (record == nullptr) return ErrorType::Unknown;
  switch (record->result) {
    case HTTP::HTTPResult::NotReachable: return ErrorType::NotReachable;
    case HTTP::HTTPResult::TimedOut: return ErrorType::Timeout;
    case HTTP::HTTPResult::Aborted: return ErrorType::Aborted;
    default: break;
  }
  if (record->statusCode == 403) return ErrorType::Error403;
  if (record->statusCode == 404) return ErrorType::Error404;
  return ErrorType::Unknown;
}

DownloadAssetDownloader::DownloadAssetDownloader() : _self(std::make_shared<DownloadAssetDownloader*>(this)) {}

// Callbacks hold the pointer weakly, and one that has already locked it still sees null here,
// which is why they test both.
DownloadAssetDownloader::~DownloadAssetDownloader() { *_self = nullptr; }

// Hands each row to perRow with a handler that counts towards the batch. An empty list completes
// immediately, with no row event and no flush.
void DownloadAssetDownloader::DownloadAssets(const std::vector<const DTODownloadAsset*>& rows,
                                             DownloadEventHandler handler, DownloadCompletion completion,
                                             const PerRow& perRow) {
  if (rows.empty()) {
    if (completion) completion();
    return;
  }
  // One record for the whole batch, shared by the handlers of its rows.
  struct Batch {
    DownloadEventHandler handler;
    DownloadCompletion completion;
    std::size_t finished = 0;
    std::size_t total = 0;
  };
  auto batch = std::make_shared<Batch>(Batch{std::move(handler), std::move(completion), 0, rows.size()});
  for (const DTODownloadAsset* row : rows) {
    DownloadEventHandler rowHandler(
        [batch](const DownloadBundleInfo& info) {
          batch->handler.InvokeFinishEvent(info);
          // Only finishes are counted, after the row's own event. With three rows of which one
          // fails, the count stays at 2 and the completion waits until a retry finishes the third.
          // The total is fixed before the loop because current rows finish inside perRow.
          if (++batch->finished != batch->total) return;
          // Everything the batch wrote is on the disk before its end is heard.
          CacheSync::instance().Flush();
          if (batch->completion) batch->completion();
        },
        [batch](ErrorType type, const std::string& name) { batch->handler.InvokeErrorFinishEvent(type, name); },
        [batch](const DownloadBundleInfo& info) { batch->handler.InvokeDependencyEvent(info); });
    rowHandler.set_progressEvent([batch](const ProgressInfo& info) { batch->handler.InvokeProgress(info); });
    perRow(*row, std::move(rowHandler));
  }
}

void DownloadAssetDownloader::Download(const std::vector<const DTODownloadAsset*>& rows, DownloadEventHandler handler,
                                       DownloadCompletion completion) {
  DownloadAssets(
      rows, std::move(handler), std::move(completion),
      [this](const DTODownloadAsset& row, DownloadEventHandler rowHandler) { Download(row, std::move(rowHandler)); });
}

void DownloadAssetDownloader::DownloadNoneUseExistInNeedDownloadCheck(const std::vector<const DTODownloadAsset*>& rows,
                                                                      DownloadEventHandler handler,
                                                                      DownloadCompletion completion) {
  // The cache is listed once for the whole batch. Capturing the listing by reference works because
  // DownloadAssets calls perRow before it returns and does not keep it.
  const CacheListing listing = DownloadAssetFileUtil::CreateInCacheAssetList();
  DownloadAssets(
      rows, std::move(handler), std::move(completion),
      [this, &listing](const DTODownloadAsset& row, DownloadEventHandler h) { Download(row, std::move(h), listing); });
}

void DownloadAssetDownloader::FinishCurrent(const DTODownloadAsset& row, const DownloadEventHandler& handler) {
  handler.InvokeFinishEvent(DownloadBundleInfo(row.identify(), row.hash, row.bundleType));
}

void DownloadAssetDownloader::Download(const DTODownloadAsset& row, DownloadEventHandler handler) {
  // Without a version manager nothing counts as current, so the row goes on to be downloaded.
  if (_version != nullptr && !_version->IsNeedDownloadBundle(row)) {
    FinishCurrent(row, handler);
    return;
  }
  DownloadBundle(row, std::move(handler));
}

void DownloadAssetDownloader::Download(const DTODownloadAsset& row, DownloadEventHandler handler,
                                       const CacheListing& listing) {
  if (_version != nullptr && !_version->IsNeedDownloadBundle(row, listing)) {
    FinishCurrent(row, handler);
    return;
  }
  DownloadBundle(row, std::move(handler));
}

void DownloadAssetDownloader::DownloadIfNeed(const DTODownloadAsset& row, DownloadEventHandler handler) {
  Download(row, std::move(handler));
}

void DownloadAssetDownloader::DownloadIfNeed(const DTODownloadAsset& row, DownloadEventHandler handler,
                                             const CacheListing& listing) {
  Download(row, std::move(handler), listing);
}

// Keeps one stored handler for each bundle name. The entry also survives a failure, so a call for
// a failed bundle joins it and is served when that request is retried.
void DownloadAssetDownloader::DownloadBundle(const DTODownloadAsset& row, DownloadEventHandler handler) {
  const std::string& key = row.identify();
  if (auto found = _downloadingBundleHandlers.find(key); found != _downloadingBundleHandlers.end()) {
    found->second.AddEvent(handler);
    return;
  }
  // Stored before the request is registered, since the request's callbacks find their listeners
  // through this entry.
  _downloadingBundleHandlers.emplace(key, std::move(handler));
  auto request = CreateDownloadReqest(row);
  request->timeout = _timeout;
  std::weak_ptr<DownloadAssetDownloader*> self = _self;
  request->onProgress = [self, key](DownloadRequest&, float prev, float current) {
    auto alive = self.lock();
    if (!alive || *alive == nullptr) return;
    // Looked up at each report, so callers that joined after the request was made are included.
    auto found = (*alive)->_downloadingBundleHandlers.find(key);
    if (found != (*alive)->_downloadingBundleHandlers.end()) found->second.InvokeProgress({key, prev, current});
  };
  _request.push_back(request);
  Game::DownloadManager::instance().RegisterRequest(request);
}

std::shared_ptr<BundleDownloadRequest> DownloadAssetDownloader::CreateDownloadReqest(const DTODownloadAsset& row) {
  const std::string key = row.identify();
  // The body is digested as it streams into the incoming folder and checked
  // there, so a file that fails validation never enters the cache.
  auto validation = std::make_shared<BundleValidation>(key, row.validationHash);
  std::weak_ptr<DownloadAssetDownloader*> self = _self;
  auto request = std::make_shared<BundleDownloadRequest>(
      _baseURL, DownloadAssetFileUtil::PrependDownloadAssetCachePath(row.hash), row,
      [self, key](DownloadRequest& finished) {
        auto alive = self.lock();
        if (alive && *alive != nullptr) (*alive)->DownloadBundlePostProcess(key, finished);
      },
      [self, key, validation](DownloadRequest& failed) {
        auto alive = self.lock();
        if (!alive || *alive == nullptr) return;
        const ErrorType type =
            validation->TakeRejected() ? ErrorType::ValidateFailed : ErrorTypeFromTransfer(failed.error.get());
        (*alive)->OnDownloadError(key, failed, type);
      });
  request->check = validation;
  return request;
}

void DownloadAssetDownloader::DownloadBundlePostProcess(const std::string& key, DownloadRequest& request) {
  auto found = _downloadingBundleHandlers.find(key);
  if (found != _downloadingBundleHandlers.end()) {
    const auto& row = static_cast<BundleDownloadRequest&>(request).info;
    DownloadEventHandler handler = std::move(found->second);
    // The entry goes before the event is sent, so a listener that asks for the same bundle again
    // starts a new request instead of joining one that has ended. The row still points into the
    // request, so the caller must hold the request until this returns.
    _downloadingBundleHandlers.erase(found);
    RemoveRequest(request);
    handler.InvokeFinishEvent(DownloadBundleInfo(row.identify(), row.hash, row.bundleType));
    return;
  }
  RemoveRequest(request);
}

void DownloadAssetDownloader::OnDownloadError(const std::string& key, DownloadRequest& request, ErrorType type) {
  RemoveRequest(request);
  auto found = _downloadingBundleHandlers.find(key);
  // No entry means the bundle was cancelled or cleared: nobody is told, nothing is kept for a
  // retry and the queue runs on.
  if (found == _downloadingBundleHandlers.end()) return;
  _errorRequests.push_back(request.shared_from_this());
  // A copy, because the entry must stay for the retry to reach the same listeners, while a
  // listener may clear the entries during the call.
  const DownloadEventHandler handler = found->second;
  // The queue stops before anyone hears (aborted transfers report on a
  // later frame): work that a handler registers at once then restarts it
  // instead of being paused behind this failure.
  auto& queue = Game::DownloadManager::instance();
  queue.Abort();
  queue.Pause();
  handler.InvokeErrorFinishEvent(type, key);
}

void DownloadAssetDownloader::RemoveRequest(const DownloadRequest& request) {
  std::erase_if(_request, [&request](const auto& held) { return held.get() == &request; });
}

void DownloadAssetDownloader::Retry() {
  if (_errorRequests.empty()) return;
  auto& queue = Game::DownloadManager::instance();
  // The list is emptied before the loop, so a request that fails again is added to a fresh list,
  // not to the one being walked.
  for (auto& request : std::exchange(_errorRequests, {})) queue.RetryDownload(request);
  queue.Restart();
}

void DownloadAssetDownloader::ClearRequest() {
  _errorRequests.clear();
  // Dropped without any event: batches waiting on these rows do not complete, and whatever a
  // request still reports finds no entry.
  _downloadingBundleHandlers.clear();
  auto& queue = Game::DownloadManager::instance();
  for (const auto& request : _request) queue.RemoveRequest(*request);
  _request.clear();
}

// Silent like ClearRequest, but for one bundle: a batch of three that loses a row this way stops
// at 2 and its completion is not called.
void DownloadAssetDownloader::CancelRequest(std::string_view key) {
  if (auto found = _downloadingBundleHandlers.find(key); found != _downloadingBundleHandlers.end()) {
    _downloadingBundleHandlers.erase(found);
  }
  auto isKey = [key](const std::shared_ptr<DownloadRequest>& request) {
    const auto* bundle = dynamic_cast<const BundleDownloadRequest*>(request.get());
    return bundle != nullptr && bundle->info.identify() == key;
  };
  std::erase_if(_errorRequests, isKey);
  auto& queue = Game::DownloadManager::instance();
  // The queue is told first, while the list still holds the requests to name.
  for (const auto& request : _request) {
    if (isKey(request)) queue.RemoveRequest(*request);
  }
  std::erase_if(_request, isKey);
}

}  // namespace Velmo::Networking::DownloadAsset
