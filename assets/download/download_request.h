// One download of the queue: an address, the callbacks of its outcomes and,
// after it ended, the body or the error. Shared by its owner and the
// queue's request table until it ends. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/cache/download_asset_records.h"
#include "assets/download/callback_list.h"
#include "net/http/http_types.h"

namespace Velmo::Networking::Download {

class DownloadRequest : public std::enable_shared_from_this<DownloadRequest> {
 public:
  // Every callback receives the request that went to the queue first: a
  // request that joined it hands its callbacks over and is dropped.
  using Finish = CallbackList<DownloadRequest&>;
  using Progress = CallbackList<DownloadRequest&, float, float>;

  static constexpr float kDefaultTimeout = 10.0f;

  DownloadRequest(std::string url, Finish onFinish, Finish onErrorFinish)
      : url(std::move(url)), onRequestFinish(std::move(onFinish)), onRequestErrorFinish(std::move(onErrorFinish)) {}
  virtual ~DownloadRequest() = default;

  std::string url;
  int priority = 0;                 // lower first; a retry uses -100
  float timeout = kDefaultTimeout;  // seconds without progress
  std::shared_ptr<HTTP::ErrorResponseData> error;
  Finish onRequestFinish;
  Finish onRequestErrorFinish;
  Progress onProgress;
  // The body of a memory download after success; empty after a failure.
  std::optional<std::vector<std::uint8_t>> data;

  void OnReceived(const HTTP::ResponseData& response);
  void OnErrorReceived(std::shared_ptr<HTTP::ErrorResponseData> record);
  // Registers this request with the download queue.
  void Download();
};

// A bundle file: the body streams into the cache file `savePath` through
// `temporaryPath`, and reaches `savePath` only once it arrived whole.
class BundleDownloadRequest : public DownloadRequest {
 public:
  // The address is the base address and the row's hash joined by one "/".
  BundleDownloadRequest(const std::string& baseAddress, std::string savePath,
                        const DownloadAsset::DTODownloadAsset& row, Finish onFinish, Finish onErrorFinish);

  DownloadAsset::DTODownloadAsset info;
  std::string savePath;
  // In the incoming folder, under the save path's file name; empty when
  // that name is not a plain file name (the download then fails).
  std::string temporaryPath;
  // Asked with the complete temporary file before it replaces the cache
  // file (the bundle downloader's validation); false fails the transfer,
  // its file is removed and the cache file stays as it was.
  std::function<bool(const std::string& temporaryPath)> acceptFile;
};

// A file shipped inside the app package; only packaged groups build it.
class PackagedDownloadRequest : public DownloadRequest {
 public:
  using DownloadRequest::DownloadRequest;
};

// `base` and `tail` with exactly one "/" between them; an empty side gives
// the other unchanged.
std::string JoinUrlPath(std::string_view base, std::string_view tail);

}  // namespace Velmo::Networking::Download
