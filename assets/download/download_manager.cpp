#include "assets/download/download_manager.h"

#include <algorithm>

#include "engine/core/device.h"

namespace Velmo::Game {

using Networking::Download::ConnectionType;
using Networking::Download::IDownloader;

namespace {

// How long a finished transfer still counts as downloading.
constexpr float kRunningListGrace = 0.1f;

}  // namespace

DownloadManager::DownloadManager() : _executer(std::make_unique<Util::OrderUpdateExecuter>()) {
  SetConnectionType(ConnectionType::WEB_REQUEST);
  _timeout = 10.0f;
  SetMaxConnection(3);
}

DownloadManager::~DownloadManager() = default;

void DownloadManager::SetConnectionType(ConnectionType type) {
  if (type != ConnectionType::WEB_REQUEST) return;
  _factory = std::make_unique<Networking::Download::WebDownloaderFactory>();
  _paramSetter = std::make_unique<Networking::Download::WebRequestDownloadParamSetter>();
}

void DownloadManager::SetMaxConnection(std::uint8_t value) {
  _executer->set_maxUpdate(value);
  _paramSetter->set_maxConnection(value);
}

DownloadManager::RequestPtr DownloadManager::CreateRequest(const std::string& url, DownloadRequest::Finish callback,
                                                           DownloadRequest::Finish errorCallback) {
  auto request = std::make_shared<DownloadRequest>(url, std::move(callback), std::move(errorCallback));
  request->timeout = _timeout;
  return request;
}

void DownloadManager::RegisterRequest(const RequestPtr& request) {
  if (!request) return;
  Restart();
  auto it = _requestTable.find(request->url);
  if (it != _requestTable.end()) {
    DownloadRequest& stored = *it->second;
    stored.onRequestFinish.Append(request->onRequestFinish);
    stored.onRequestErrorFinish.Append(request->onRequestErrorFinish);
    if (request->onProgress) stored.onProgress.Append(request->onProgress);
    return;
  }
  _requestTable.emplace(request->url, request);
  auto entry = std::make_shared<Util::OrderUpdateRequest>();
  entry->priority = request->priority;
  entry->param = request;
  entry->enterAction = [this](std::any& param) { StartDownload(std::any_cast<RequestPtr&>(param)); };
  entry->action = [this](std::any& param) {
    const RequestPtr& held = std::any_cast<RequestPtr&>(param);
    auto found = _requestTable.find(held->url);
    return found != _requestTable.end() && found->second == held;
  };
  _executer->AddRequest(std::move(entry));
}

void DownloadManager::RegisterRequest(const std::string& url, DownloadRequest::Finish callback,
                                      DownloadRequest::Finish errorCallback) {
  RegisterRequest(CreateRequest(url, std::move(callback), std::move(errorCallback)));
}

void DownloadManager::RegisterRequest(const std::vector<std::string>& urls, const DownloadRequest::Finish& callback,
                                      const DownloadRequest::Finish& errorCallback) {
  for (const std::string& url : urls) RegisterRequest(CreateRequest(url, callback, errorCallback));
}

void DownloadManager::RegisterRequest(const std::vector<RequestPtr>& requests) {
  for (const RequestPtr& request : requests) RegisterRequest(request);
}

void DownloadManager::RetryDownload(const RequestPtr& request) {
  if (!request) return;
  request->priority = -100;
  RegisterRequest(request);
}

void DownloadManager::Restart() {
  _executer->set_isStopUpdateRequest(false);
  _handlerContainer.Reset();
}

void DownloadManager::Pause() { _executer->set_isStopUpdateRequest(true); }

void DownloadManager::Abort() {
  // Taken first: an abort may report at once and change the list.
  std::vector<std::shared_ptr<IDownloader>> running;
  running.swap(_runningList);
  for (auto& downloader : running) downloader->Abort();
}

void DownloadManager::ClearReqest() {
  // A transfer under way keeps running and its result still reaches its
  // callbacks. A request that never started would never hear: it ends as
  // aborted, once the table is empty, so its owner may register anew.
  std::vector<RequestPtr> waiting;
  for (const auto& [url, request] : _requestTable) {
    if (!_transferring.contains(request.get())) waiting.push_back(request);
  }
  _requestTable.clear();
  _executer->ClearAll();
  for (const RequestPtr& request : waiting) {
    auto record = std::make_shared<Networking::HTTP::ErrorResponseData>();
    record->result = Networking::HTTP::HTTPResult::Aborted;
    record->message = "Aborted";
    request->OnErrorReceived(std::move(record));
  }
}

void DownloadManager::RemoveRequest(const DownloadRequest& request) {
  auto it = _requestTable.find(request.url);
  if (it == _requestTable.end() || it->second.get() != &request) return;
  _requestTable.erase(it);
  // The request's queue entry sees its address gone and leaves the active
  // list at once, so its slot is free before anything else is started.
  _executer->PollNow();
}

void DownloadManager::StartDownload(const RequestPtr& request) {
  std::shared_ptr<IDownloader> downloader = _factory->CreateDownloader(request);
  if (!downloader) return;
  _runningList.push_back(downloader);
  _transferring.insert(request.get());
  // Before the transfer starts: one that fails inside its own start then
  // gives the screen back through the same path as every other end.
  KeepAwake(*downloader);
  std::weak_ptr<int> alive = _alive;
  downloader->Download(
      [this, alive](IDownloader& d, auto response) {
        if (!alive.expired()) OnDownloadFinish(d, std::move(response));
      },
      [this, alive](IDownloader& d, auto record) {
        if (!alive.expired()) OnDownloadError(d, std::move(record));
      });
}

void DownloadManager::OnDownloadFinish(IDownloader& downloader,
                                       const std::shared_ptr<Networking::HTTP::ResponseData>& response) {
  const RequestPtr request = downloader.request();
  _transferring.erase(request.get());
  RemoveRequest(*request);
  request->OnReceived(*response);

  std::weak_ptr<IDownloader> weak;
  for (auto& running : _runningList) {
    if (running.get() == &downloader) weak = running;
  }
  std::erase_if(_delayedRemovals, [](const auto& action) { return !action->isRunning(); });
  _delayedRemovals.push_back(std::make_unique<ActionController>(
      [this, weak] {
        if (auto held = weak.lock()) RemoveFromRunning(*held);
      },
      kRunningListGrace));

  static const std::vector<std::uint8_t> kEmpty;
  for (auto* handler : std::vector(_handlerContainer.objects())) {
    handler->OnDownloadSuccess(request->url, request->data ? *request->data : kEmpty);
  }
  ReleaseAwake(downloader);
  // The next waiting transfers start in this frame rather than at the
  // queue's next step: on a fast line a frame's wait per finished file
  // would otherwise cost more than the transfer itself.
  _executer->StartWaitingNow();
}

void DownloadManager::OnDownloadError(IDownloader& downloader,
                                      std::shared_ptr<Networking::HTTP::ErrorResponseData> record) {
  // Held here: the running list may have been the last owner.
  std::shared_ptr<IDownloader> keep;
  for (auto& running : _runningList) {
    if (running.get() == &downloader) keep = running;
  }
  const RequestPtr request = downloader.request();
  _transferring.erase(request.get());
  RemoveFromRunning(downloader);
  RemoveRequest(*request);
  Pause();
  Abort();
  request->OnErrorReceived(std::move(record));

  for (auto* handler : std::vector(_handlerContainer.objects())) handler->OnDownloadError(request->url);
  if (!_handlerContainer.isInvokeError) {
    for (auto* handler : std::vector(_handlerContainer.objects())) handler->OnDownloadErrorInvokedOnce();
    _handlerContainer.isInvokeError = true;
  }
  ReleaseAwake(downloader);
}

void DownloadManager::RemoveFromRunning(const IDownloader& downloader) {
  std::erase_if(_runningList, [&](const auto& running) { return running.get() == &downloader; });
}

void DownloadManager::KeepAwake(const IDownloader& downloader) {
  _awake.push_back(&downloader);
  SetAwake(true);
}

void DownloadManager::SetAwake(bool awake) {
  if (const KeepAwakeHandler& hook = KeepAwakeHook()) {
    hook(awake);
    return;
  }
  Engine::Device::SetSleepTimeout(awake ? Engine::kSleepNever : Engine::kSleepSystemSetting);
}

void DownloadManager::ReleaseAwake(const IDownloader& downloader) {
  auto it = std::find(_awake.begin(), _awake.end(), &downloader);
  if (it == _awake.end()) return;
  _awake.erase(it);
  if (_awake.empty()) SetAwake(false);
}

}  // namespace Velmo::Game
