// Which downloader serves a request, and the transport settings the queue
// hands on. Stateless apart from the setter's stored value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/download/downloader.h"
#include "framework/util/object_container.h"

namespace Velmo::Networking::Download {

enum class ConnectionType : std::int32_t { WEB_REQUEST = 0 };

class IDownloaderFactory {
 public:
  virtual ~IDownloaderFactory() = default;
  virtual std::shared_ptr<IDownloader> CreateDownloader(std::shared_ptr<DownloadRequest> request) = 0;
};

class DownloaderFactoryBase : public IDownloaderFactory {
 public:
  // The request-type rule first, then the connection-type rule.
  std::shared_ptr<IDownloader> CreateDownloader(std::shared_ptr<DownloadRequest> request) override;

 protected:
  virtual std::shared_ptr<IDownloader> CreateDownloaderByConnectionTyp(std::shared_ptr<DownloadRequest> request) = 0;
  // A packaged downloader for a packaged request, else none.
  virtual std::shared_ptr<IDownloader> CreateDownloaderByRequestType(std::shared_ptr<DownloadRequest> request);
};

class WebDownloaderFactory : public DownloaderFactoryBase {
 protected:
  std::shared_ptr<IDownloader> CreateDownloaderByConnectionTyp(std::shared_ptr<DownloadRequest> request) override;
  std::shared_ptr<IDownloader> CreateDownloaderByRequestType(std::shared_ptr<DownloadRequest> request) override;
};

class IDownloadParamSetter {
 public:
  virtual ~IDownloadParamSetter() = default;
  virtual void set_maxConnection(std::uint8_t value) = 0;
};

// The queue alone enforces the limit of parallel transfers.
class WebRequestDownloadParamSetter : public IDownloadParamSetter {
 public:
  void set_maxConnection(std::uint8_t) override {}
};

class IDownloadEventHandler {
 public:
  virtual ~IDownloadEventHandler() = default;
  virtual void OnDownloadSuccess(const std::string& url, const std::vector<std::uint8_t>& bytes) = 0;
  virtual void OnDownloadError(const std::string& url) = 0;
  virtual void OnDownloadErrorInvokedOnce() = 0;
};

class DownloadEventHandlerContainer : public Util::ObjectContainer<IDownloadEventHandler*> {
 public:
  bool isInvokeError = false;
  void Reset() { isInvokeError = false; }
};

}  // namespace Velmo::Networking::Download
