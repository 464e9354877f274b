// One download of the queue: an address, the callbacks of its outcomes and,
// after it ended, the body or the error. Shared by its owner and the
// queue's request table until it ends. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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

// A check of a streamed body, made while it arrives. Each transfer of the
// request starts it afresh (a retry sends the whole body again), every
// piece reaches Append as it is written to the temporary file, and Accept
// decides, once the body arrived whole, whether the file may replace the
// cache file.
class IBodyCheck {
 public:
  virtual ~IBodyCheck() = default;
  virtual void Begin() = 0;
  virtual void Append(std::span<const std::uint8_t> bytes) = 0;
  virtual bool Accept() = 0;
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
  // The bundle downloader's validation; when it refuses the body, the
  // transfer fails, its file is removed and the cache file stays as it was.
  std::shared_ptr<IBodyCheck> check;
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
