// The callbacks of one bundle download, chained so that one transfer can
// serve every caller waiting for the same bundle. Main thread.
#pragma once

#include <functional>
#include <string>

#include "assets/error_type.h"
#include "assets/loader/download_asset_loader.h"

namespace Velmo::Networking::DownloadAsset {

struct ProgressInfo {
  std::string bundleName;
  float prevProgress = 0;
  float currentProgress = 0;
  float progressValue() const { return currentProgress - prevProgress; }
};

using DownloadFinishEvent = std::function<void(const DownloadBundleInfo&)>;
using DownloadErrorEvent = std::function<void(ErrorType, const std::string&)>;
using DownloadProgressEvent = std::function<void(const ProgressInfo&)>;

class DownloadEventHandler {
 public:
  DownloadEventHandler() = default;
  DownloadEventHandler(DownloadFinishEvent finish, DownloadErrorEvent error, DownloadFinishEvent dependencyFinish = {})
      : _onDownloadFinish(std::move(finish)),
        _onDownloadErrorFinish(std::move(error)),
        _onDependencyDownloadFinish(std::move(dependencyFinish)) {}

  const DownloadFinishEvent& finishEvent() const { return _onDownloadFinish; }
  const DownloadErrorEvent& errorFinishEvent() const { return _onDownloadErrorFinish; }
  const DownloadFinishEvent& dependencyFinishEvent() const { return _onDependencyDownloadFinish; }
  const DownloadProgressEvent& progressEvent() const { return _onProgressEvent; }
  void set_finishEvent(DownloadFinishEvent event) { _onDownloadFinish = std::move(event); }
  void set_errorFinishEvent(DownloadErrorEvent event) { _onDownloadErrorFinish = std::move(event); }
  void set_dependencyFinishEvent(DownloadFinishEvent event) { _onDependencyDownloadFinish = std::move(event); }
  void set_progressEvent(DownloadProgressEvent event) { _onProgressEvent = std::move(event); }

  // Each runs the present callbacks first, then the new one.
  void AddFinishEvent(DownloadFinishEvent event) { _onDownloadFinish = Chain(_onDownloadFinish, std::move(event)); }
  void AddErrorFinishEvent(DownloadErrorEvent event) {
    _onDownloadErrorFinish = Chain(_onDownloadErrorFinish, std::move(event));
  }
  void AddDependencyFinishEvent(DownloadFinishEvent event) {
    _onDependencyDownloadFinish = Chain(_onDependencyDownloadFinish, std::move(event));
  }
  void AddProgressEvent(DownloadProgressEvent event) { _onProgressEvent = Chain(_onProgressEvent, std::move(event)); }
  // A joining caller hears of the outcome only, never of progress.
  void AddEvent(const DownloadEventHandler& other) {
    AddFinishEvent(other._onDownloadFinish);
    AddErrorFinishEvent(other._onDownloadErrorFinish);
  }

  void InvokeFinishEvent(const DownloadBundleInfo& info) const {
    if (_onDownloadFinish) _onDownloadFinish(info);
  }
  void InvokeErrorFinishEvent(ErrorType type, const std::string& name) const {
    if (_onDownloadErrorFinish) _onDownloadErrorFinish(type, name);
  }
  void InvokeDependencyEvent(const DownloadBundleInfo& info) const {
    if (_onDependencyDownloadFinish) _onDependencyDownloadFinish(info);
  }
  void InvokeProgress(const ProgressInfo& info) const {
    if (_onProgressEvent) _onProgressEvent(info);
  }

 private:
  template <class F>
  static F Chain(F first, F second) {
    if (!second) return first;
    if (!first) return second;
    return [first = std::move(first), second = std::move(second)](const auto&... args) {
      first(args...);
      second(args...);
    };
  }

  DownloadFinishEvent _onDownloadFinish;
  DownloadErrorEvent _onDownloadErrorFinish;
  DownloadFinishEvent _onDependencyDownloadFinish;
  DownloadProgressEvent _onProgressEvent;
};

}  // namespace Velmo::Networking::DownloadAsset
