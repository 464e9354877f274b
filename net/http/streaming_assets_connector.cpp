/*
 * Turns one Send into one answer read from disk. Send stores the two callbacks and hands the
 * routine Read a shared reference to the connector; Read waits a frame, takes the callbacks out,
 * checks for an abort and then reads the whole file.
 */
#include "net/http/streaming_assets_connector.h"

#include <utility>

#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "framework/game/main_thread_delegator.h"

namespace Velmo::Networking::HTTP {

StreamingAssetsConnector::StreamingAssetsConnector(std::string url, HTTPMethod) : url_(std::move(url)) {}

const OnProgress& StreamingAssetsConnector::onProgress() const {
  static const OnProgress kNone;
  return kNone;
}

std::string StreamingAssetsConnector::FilePath() const {
  if (!url_.empty() && url_.front() == '/') return url_;
  return Engine::AppFolders::streamingAssetsPath() + "/" + url_;
}

void StreamingAssetsConnector::Send(OnConnectFinished onFinished, OnConnectError onError, bool) {
  // A second Send is dropped whole: its callbacks are neither stored nor called.
  if (sent_) return;
  sent_ = true;
  onFinishedCallBack_ = std::move(onFinished);
  onErrorCallBack_ = std::move(onError);
  // Read is suspended across a frame, so it needs shared ownership to keep the connector alive;
  // without it the error is reported here, inside Send.
  std::shared_ptr<StreamingAssetsConnector> self = weak_from_this().lock();
  if (!self) {
    if (auto failed = std::exchange(onErrorCallBack_, nullptr)) {
      auto error = std::make_shared<ErrorResponseData>();
      error->message = "Packaged-file connector not made with std::make_shared";
      failed(std::move(error));
    }
    return;
  }
  Game::MainThreadDelegator::instance().StartRoutine(Read(std::move(self)));
}

Engine::Routine StreamingAssetsConnector::Read(std::shared_ptr<StreamingAssetsConnector> self) {
  // Like a platform read of a packaged file, the answer comes on a later
  // frame, never inside Send.
  co_await Engine::NextFrame();
  // Moved to locals so the connector stops holding whatever the callbacks captured, even a
  // reference to itself.
  OnConnectFinished finished = std::exchange(self->onFinishedCallBack_, nullptr);
  OnConnectError failed = std::exchange(self->onErrorCallBack_, nullptr);

  auto fail = [&](std::string message, HTTPResult result) {
    if (!failed) return;
    auto error = std::make_shared<ErrorResponseData>();
    error->message = std::move(message);
    error->result = result;
    failed(std::move(error));
  };
  // The single abort check. Nothing below suspends, so an abort has to arrive before this frame to
  // count.
  if (self->aborted_) {
    fail("Request aborted", HTTPResult::Aborted);
    co_return;
  }
  Engine::IoResult<std::vector<std::uint8_t>> bytes = Engine::FileSystem::ReadAll(self->FilePath());
  if (!bytes) {
    fail(bytes.message(), HTTPResult::UnknownError);
    co_return;
  }
  if (!finished) co_return;
  auto response = std::make_shared<ResponseData>();
  response->statusCode = 200;
  response->data = std::move(*bytes);
  finished(std::move(response));
}

}  // namespace Velmo::Networking::HTTP
