// The downloaders: one transfer of one request through a connector of the
// HTTP client. A downloader transfers once; its outcome reaches the queue
// through the two callbacks given to Download. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/download/download_request.h"
#include "net/http/connector.h"

namespace Velmo::Networking::Download {

class IDownloader;
using OnDownloadFinished = std::function<void(IDownloader&, std::shared_ptr<HTTP::ResponseData>)>;
// The record is none for a success without a body.
using OnDownloadError = std::function<void(IDownloader&, std::shared_ptr<HTTP::ErrorResponseData>)>;

class IDownloader {
 public:
  virtual ~IDownloader() = default;
  virtual const std::shared_ptr<DownloadRequest>& request() const = 0;
  // Never filled: outcomes travel in the records given to the callbacks.
  virtual const std::string& error() const = 0;
  virtual int responseCode() const = 0;
  virtual const std::vector<std::uint8_t>& data() const = 0;
  virtual void Download(OnDownloadFinished onFinished, OnDownloadError onError) = 0;
  virtual void Abort() = 0;
};

class Downloader : public IDownloader, public std::enable_shared_from_this<Downloader> {
 public:
  explicit Downloader(std::shared_ptr<DownloadRequest> request) : request_(std::move(request)) {}

  const std::shared_ptr<DownloadRequest>& request() const override { return request_; }
  const std::string& error() const override { return error_; }
  int responseCode() const override { return 0; }
  const std::vector<std::uint8_t>& data() const override { return data_; }

  // The downloader must be owned by a shared pointer: its connector's
  // callbacks keep it alive until the transfer has reported.
  void Download(OnDownloadFinished onFinished, OnDownloadError onError) override;
  void Abort() override;

 protected:
  virtual std::shared_ptr<HTTP::IConnector> CreateConnector() = 0;
  // The connector succeeded; the default passes a response with a body on
  // and treats an empty one as a failure without a record.
  virtual void OnConnectorFinished(std::shared_ptr<HTTP::ResponseData> response);
  virtual void OnConnectorError(std::shared_ptr<HTTP::ErrorResponseData> record);

  void ReportFinished(std::shared_ptr<HTTP::ResponseData> response);
  void ReportError(std::shared_ptr<HTTP::ErrorResponseData> record);

 private:
  std::shared_ptr<DownloadRequest> request_;
  // The connector's routine owns it while the transfer runs.
  std::weak_ptr<HTTP::IConnector> connector_;
  bool started_ = false;
  OnDownloadFinished onFinished_;
  OnDownloadError onError_;
  std::string error_;
  std::vector<std::uint8_t> data_;
};

// Any request: the body comes back in memory.
class WebRequestDownloader : public Downloader {
 public:
  using Downloader::Downloader;

 protected:
  std::shared_ptr<HTTP::IConnector> CreateConnector() override;
};

// A bundle request: the body streams into the request's temporary file and
// is moved over its save path once the transfer completed; a transfer that
// fails or is aborted removes its part, so no partial file ever looks cached.
class WebRequestBundleDownloader : public Downloader {
 public:
  using Downloader::Downloader;

 protected:
  std::shared_ptr<HTTP::IConnector> CreateConnector() override;
  void OnConnectorFinished(std::shared_ptr<HTTP::ResponseData> response) override;
  void OnConnectorError(std::shared_ptr<HTTP::ErrorResponseData> record) override;
};

// A file inside the app package.
class PackagedDownloader : public Downloader {
 public:
  using Downloader::Downloader;

 protected:
  std::shared_ptr<HTTP::IConnector> CreateConnector() override;
};

}  // namespace Velmo::Networking::Download
