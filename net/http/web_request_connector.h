// The connectors over the platform HTTP client. One object carries one
// exchange: Send starts a routine on the frame-callback host that looks at
// the transfer once per frame, cuts it when its progress has not moved for
// `timeout` seconds of frame time, and ends with exactly one callback.
// Connectors are made with std::make_shared: the routine shares ownership.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/net/http_request.h"
#include "net/http/connector.h"

namespace Velmo::Networking::HTTP {

class WebRequestConnector : public IConnector, public std::enable_shared_from_this<WebRequestConnector> {
 public:
  static constexpr float kDefaultTimeout = 10.0f;

  WebRequestConnector(const std::string& url, HTTPMethod method);
  ~WebRequestConnector() override;

  // Stored cut to whole seconds: 10.7 behaves as 10.
  void set_timeout(float seconds) override;
  float timeout() const { return timeout_; }
  void set_keepAlive(bool) override {}
  const OnProgress& onProgress() const override { return onProgress_; }
  void set_onProgress(OnProgress onProgress) override { onProgress_ = std::move(onProgress); }
  void AddHeader(std::string_view name, std::string_view value) override;
  void SetRawData(std::vector<std::uint8_t> bytes) override;
  void Send(OnConnectFinished onFinished, OnConnectError onError, bool isOutputDebugLog) override;
  void Abort() override;

  // The transfer's progress value; 0 before it starts.
  double progress() const;
  const std::string& url() const { return url_; }
  bool isAbort() const { return isAbort_; }
  const Engine::HttpRequest& request() const { return *request_; }

 protected:
  // Points the platform request at the body's receiver (memory or file).
  virtual void CreateDownloadHandler() = 0;
  virtual void OnNetworkError(HTTPResult result);
  virtual void OnNetworkSuccess();
  virtual std::shared_ptr<ResponseData> CreateResponseData();
  virtual std::shared_ptr<ErrorResponseData> CreateErrorResponseData(std::string message, HTTPResult result);
  // Whether error records of an error status carry the body: only a memory
  // receiver has one.
  virtual bool ErrorsCarryBody() const { return true; }

  // The transport's text for a finished exchange that failed.
  std::string PlatformErrorText() const;
  void ReportError(std::shared_ptr<ErrorResponseData> error);

  std::unique_ptr<Engine::HttpRequest> request_;
  OnConnectFinished onFinishedCallBack_;
  OnConnectError onErrorCallBack_;

 private:
  static Engine::Routine Exchange(std::shared_ptr<WebRequestConnector> self);
  void LogRequestBody() const;

  std::string url_;
  OnProgress onProgress_;
  float timeout_ = kDefaultTimeout;
  bool isAbort_ = false;
  bool sent_ = false;
  bool operationStarted_ = false;
  bool refusedAddress_ = false;
  std::string debugBody_;  // kept only while the debug body log is on
};

// Keeps the response body in memory; the API client and small downloads.
class WebRequestBufferConnector : public WebRequestConnector {
 public:
  using WebRequestConnector::WebRequestConnector;

 protected:
  void CreateDownloadHandler() override {}
};

// Streams the response body into the file at `path`; bundle downloads.
class WebRequestFileConnector : public WebRequestConnector {
 public:
  // Creates the parent folder of `path` at once.
  WebRequestFileConnector(const std::string& url, std::string path, HTTPMethod method);

  const std::string& path() const { return path_; }
  // Hears the body piece by piece as it is written to the file; set before
  // Send.
  void set_onBody(Engine::HttpRequest::BodyObserver onBody) { onBody_ = std::move(onBody); }

 protected:
  void CreateDownloadHandler() override;
  // The body is in the file: the record's data is one byte holding 0.
  std::shared_ptr<ResponseData> CreateResponseData() override;
  bool ErrorsCarryBody() const override { return false; }

 private:
  std::string path_;
  Engine::HttpRequest::BodyObserver onBody_;
};

// The API client's connectors: always the memory kind.
class WebRequestConnectorFactory : public IHTTPConnectorFactory {
 public:
  std::shared_ptr<IConnector> CreateConnector(const std::string& url, HTTPMethod method) override {
    return std::make_shared<WebRequestBufferConnector>(url, method);
  }
};

}  // namespace Velmo::Networking::HTTP
