// Reads a file that ships inside the app package (the packaged folder of
// the app's folders) with the connector callbacks: the download queue uses
// it for bundle groups that are not delivered remotely. The read happens in
// a routine on the frame-callback host, from the frame after Send.
#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "net/http/connector.h"

namespace Velmo::Networking::HTTP {

class StreamingAssetsConnector : public IConnector, public std::enable_shared_from_this<StreamingAssetsConnector> {
 public:
  // `url` is the file's path: absolute, or relative to the packaged folder.
  // The method is ignored; the file is read.
  StreamingAssetsConnector(std::string url, HTTPMethod method);

  void set_timeout(float seconds) override { timeout_ = seconds; }
  void set_keepAlive(bool) override {}
  // There is no progress for a file read; callers neither set nor read it.
  const OnProgress& onProgress() const override;
  void set_onProgress(OnProgress) override {}
  void AddHeader(std::string_view, std::string_view) override {}
  void SetRawData(std::vector<std::uint8_t>) override {}
  // A file that is missing or cannot be read is reported through onError
  // (status 0, UnknownError, the file system's text): an empty success
  // would pass a broken package off as an empty bundle.
  void Send(OnConnectFinished onFinished, OnConnectError onError, bool isOutputDebugLog) override;
  void Abort() override { aborted_ = true; }

  const std::string& url() const { return url_; }
  // The full path that is read.
  std::string FilePath() const;

 private:
  static Engine::Routine Read(std::shared_ptr<StreamingAssetsConnector> self);

  std::string url_;
  float timeout_ = 0;  // kept for the contract; a file read has no time-out
  bool aborted_ = false;
  bool sent_ = false;
  OnConnectFinished onFinishedCallBack_;
  OnConnectError onErrorCallBack_;
};

}  // namespace Velmo::Networking::HTTP
