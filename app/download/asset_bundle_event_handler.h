// The one listener of bundle download and load errors of both groups: it
// turns each error, from whatever page asked for the bundle, into a retry
// question, a full-storage notice or a broken-file notice; a bundle no
// catalog lists is none of these and shows nothing here. One failed
// transfer aborts the others, whose aborts stay silent, and the error-shown
// mark keeps a burst of errors to one retry question. The player's answer
// clears the mark before the retry starts, so a retry that fails again at
// once asks again. The popup kit's bundle popups that did not arrive come
// here too: their reload joins the retry of the open question. Main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/controller/asset_bundle_controller.h"

namespace Velmo::AppDownload {

using Networking::DownloadAsset::ErrorType;

class AssetBundleEventHandler : public Networking::DownloadAsset::IDownloadAssetEventHandler {
 public:
  // Message ids of the popups.
  static constexpr int kTitle = 629;
  static constexpr int kRetryTimeout = 640;
  static constexpr int kRetryNotReachable = 632;
  static constexpr int kDiskFull = 1466;
  static constexpr int kBrokenFile = 639;

  // `onBackToTitle` runs when the player leaves for the title from a popup,
  // before the navigator moves (the flow drops its waiting download there).
  explicit AssetBundleEventHandler(std::function<void()> onBackToTitle = {})
      : _onBackToTitle(std::move(onBackToTitle)) {}

  void OnDownloadSuccess(const std::string& /*fileName*/) override {}
  void OnLoadSuccess(const Networking::DownloadAsset::LoadBundleData& /*data*/) override {}
  void OnDownloadError(ErrorType type, const std::string& fileName) override;
  void OnLoadError(ErrorType type, const std::string& fileName) override;
  // The bundle popups did not load (or not in time): the retry question,
  // whose retry runs `reload` beside the bundle downloads' own retry.
  void OnBundlePopupsFailed(std::function<void()> reload);

  // Lets the next retry question open. The reloads of a question that went
  // without an answer (a page change cleared it) go with it.
  void Reset() {
    _state->showError = false;
    _state->reloads.clear();
  }
  bool isShowingError() const { return _state->showError; }

 private:
  // Shared with the buttons of the open question, which may outlive the
  // handler (a new resource version applied meanwhile).
  struct State {
    bool showError = false;
    std::vector<std::function<void()>> reloads;  // run by the next retry
  };

  void OpenRetryPopup(int messageId);
  void OpenReturnToTitlePopup(int messageId);
  static void Retry(const std::shared_ptr<State>& state);
  static void BackToTitle(const std::shared_ptr<State>& state, const std::function<void()>& onBackToTitle);

  std::shared_ptr<State> _state = std::make_shared<State>();
  std::function<void()> _onBackToTitle;
};

}  // namespace Velmo::AppDownload
