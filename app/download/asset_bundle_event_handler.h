// The one listener of bundle download and load errors of both groups: it
// turns each error, from whatever page asked for the bundle, into a retry
// question, a full-storage notice or a broken-file notice. One failed
// transfer aborts the others, whose aborts stay silent, and the error-shown
// mark keeps a burst of errors to one retry question. Main thread.
#pragma once

#include <functional>
#include <string>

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

  // Lets the next retry question open.
  void Reset() { showError = false; }
  bool isShowingError() const { return showError; }

 private:
  void OpenRetryPopup(int messageId);
  void OpenReturnToTitlePopup(int messageId);
  static void BackToTitle(const std::function<void()>& onBackToTitle);

  bool showError = false;
  std::function<void()> _onBackToTitle;
};

}  // namespace Velmo::AppDownload
