#include "app/download/asset_bundle_event_handler.h"

#include "app/download/download_app_services.h"
#include "assets/download_asset_manager.h"
#include "masterdata/message_master_accessor.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::AppDownload {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using UI::MessagePopup;
using UI::PopupManager;

void AssetBundleEventHandler::OnDownloadError(ErrorType type, const std::string& /*fileName*/) {
  // The transfers aborted because another one failed end here: the failure
  // that stopped them shows the one popup.
  if (type == ErrorType::Aborted) return;
  UI::IndicatorManager::instance().HideConnectingExplicitly();
  switch (type) {
    case ErrorType::Timeout:
    case ErrorType::Unknown: return OpenRetryPopup(kRetryTimeout);
    case ErrorType::NotReachable: return OpenRetryPopup(kRetryNotReachable);
    case ErrorType::DiskFull: return OpenReturnToTitlePopup(kDiskFull);
    default: return OpenReturnToTitlePopup(kBrokenFile);
  }
}

void AssetBundleEventHandler::OnLoadError(ErrorType /*type*/, const std::string& fileName) {
  UI::IndicatorManager::instance().HideConnectingExplicitly();
  // The damaged file goes, so the next attempt downloads it again.
  DownloadAssetManager::assetBundleManager().DestoryCache(fileName);
  OpenReturnToTitlePopup(kBrokenFile);
}

void AssetBundleEventHandler::OpenRetryPopup(int messageId) {
  if (showError) return;
  showError = true;
  PopupManager::instance().OpenMessagePopup(
      MessagePopup::Size::Small, MessageMasterAccessor::GetMessage(kTitle),
      MessageMasterAccessor::GetMessage(messageId), [back = _onBackToTitle] { BackToTitle(back); },
      [] {
        PopupManager::instance().Pop();
        DownloadAssetManager::instance().Retry();
      });
}

void AssetBundleEventHandler::OpenReturnToTitlePopup(int messageId) {
  PopupManager::instance().OpenMessagePopup(MessagePopup::Size::Small, MessageMasterAccessor::GetMessage(kTitle),
                                            MessageMasterAccessor::GetMessage(messageId),
                                            [back = _onBackToTitle] { BackToTitle(back); });
}

// Static, with the action copied into the buttons, so a popup outliving
// its listener (a new resource version applied meanwhile) stays safe.
void AssetBundleEventHandler::BackToTitle(const std::function<void()>& onBackToTitle) {
  PopupManager::instance().Clear();
  if (onBackToTitle) onBackToTitle();
  DownloadAppServices::Current().backTopPage();
}

}  // namespace Velmo::AppDownload
