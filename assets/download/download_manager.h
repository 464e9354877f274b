// The one download queue of the client: at most one transfer per address,
// waiting requests started by priority up to a limit of parallel transfers,
// and any failure pauses the queue and aborts the running transfers so the
// failed request's owner can show one error and decide on a retry. Stepped
// once per frame by its executer on the frame-callback host. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "assets/download/download_request.h"
#include "assets/download/downloader.h"
#include "assets/download/downloader_factory.h"
#include "framework/game/action_controller.h"
#include "framework/util/order_update_executer.h"
#include "framework/util/singleton.h"

namespace Velmo::Game {

class DownloadManager : public Util::Singleton<DownloadManager> {
 public:
  using DownloadRequest = Networking::Download::DownloadRequest;
  using RequestPtr = std::shared_ptr<DownloadRequest>;

  ~DownloadManager();

  void SetConnectionType(Networking::Download::ConnectionType type);
  float timeout() const { return _timeout; }
  void set_timeout(float seconds) { _timeout = seconds; }
  void set_maxConnection(std::uint8_t value) { SetMaxConnection(value); }
  void SetMaxConnection(std::uint8_t value);
  int maxConnection() const { return _executer->maxUpdate(); }

  std::size_t requestQuantity() const { return _requestTable.size(); }
  bool isDownloading() const { return !_runningList.empty(); }
  // Transfers running now, whether or not they still count for isDownloading.
  std::size_t runningTransferCount() const { return _awake.size(); }

  // Keeps the screen awake while transfers run: called with true at the
  // start of the first transfer and with false when the last has ended. By
  // default it sets the device (never sleep, then the system setting); the
  // app's navigator takes it over so that its own timeout comes back.
  using KeepAwakeHandler = std::function<void(bool awake)>;
  static void SetKeepAwakeHandler(KeepAwakeHandler handler) { KeepAwakeHook() = std::move(handler); }

  RequestPtr CreateRequest(const std::string& url, DownloadRequest::Finish callback,
                           DownloadRequest::Finish errorCallback);
  void SettingRequestParam(DownloadRequest& request) { request.timeout = _timeout; }

  // A second request of an address that is waiting or running joins the
  // first: its callbacks are appended to the first's and it is dropped.
  void RegisterRequest(const RequestPtr& request);
  void RegisterRequest(const std::string& url, DownloadRequest::Finish callback, DownloadRequest::Finish errorCallback);
  void RegisterRequest(const std::vector<std::string>& urls, const DownloadRequest::Finish& callback,
                       const DownloadRequest::Finish& errorCallback);
  void RegisterRequest(const std::vector<RequestPtr>& requests);
  // Priority -100, then registered: a retry starts before the others.
  void RetryDownload(const RequestPtr& request);

  void Restart();
  void Pause();
  bool isPaused() const { return _executer->isStopUpdateRequest(); }
  // Aborts every running transfer; each reports its failure on a later frame.
  void Abort();
  // Forgets every request without aborting anything. A request whose
  // transfer has not started fails at once as aborted (its callbacks would
  // never run otherwise); one under way reports its own result later.
  void ClearReqest();
  void RemoveRequest(const DownloadRequest& request);

  void AddHander(Networking::Download::IDownloadEventHandler* handler) { _handlerContainer.Add(handler); }
  void RemoveHander(Networking::Download::IDownloadEventHandler* handler) { _handlerContainer.Remove(handler); }
  void ClearHander() { _handlerContainer.clear(); }

  Util::OrderUpdateExecuter& executer() { return *_executer; }

 private:
  friend class Util::Singleton<DownloadManager>;
  DownloadManager();
  static KeepAwakeHandler& KeepAwakeHook() {
    static KeepAwakeHandler hook;
    return hook;
  }
  static void SetAwake(bool awake);

  void StartDownload(const RequestPtr& request);
  void OnDownloadFinish(Networking::Download::IDownloader& downloader,
                        const std::shared_ptr<Networking::HTTP::ResponseData>& response);
  void OnDownloadError(Networking::Download::IDownloader& downloader,
                       std::shared_ptr<Networking::HTTP::ErrorResponseData> record);
  void RemoveFromRunning(const Networking::Download::IDownloader& downloader);

  // The screen stays awake while any transfer runs and returns to its
  // default sleep when the last one has ended, however it ended.
  void KeepAwake(const Networking::Download::IDownloader& downloader);
  void ReleaseAwake(const Networking::Download::IDownloader& downloader);

  float _timeout = 10.0f;
  std::unordered_map<std::string, RequestPtr> _requestTable;
  std::vector<std::shared_ptr<Networking::Download::IDownloader>> _runningList;
  std::unique_ptr<Util::OrderUpdateExecuter> _executer;
  std::unique_ptr<Networking::Download::IDownloaderFactory> _factory;
  std::unique_ptr<Networking::Download::IDownloadParamSetter> _paramSetter;
  Networking::Download::DownloadEventHandlerContainer _handlerContainer;
  std::vector<const Networking::Download::IDownloader*> _awake;
  // The requests whose transfer has started and not yet reported; compared
  // by address only, never followed.
  std::unordered_set<const DownloadRequest*> _transferring;
  std::vector<std::unique_ptr<ActionController>> _delayedRemovals;
  // Transfers may report after the manager is gone (tests drop it); their
  // callbacks check this first.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace Velmo::Game
