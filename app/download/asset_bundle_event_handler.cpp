#include "app/download/asset_bundle_event_handler.h"

#include "engine/core/console.h"

#include <utility>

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

void AssetBundleEventHandler::OnDownloadError(ErrorType type, const std::string& fileName) {
  // The transfers aborted because another one failed end here: the failure
  // that stopped them shows the one popup.
  if (type == ErrorType::Aborted) return;
  Engine::Console::Warning("download failed: " + fileName);
  UI::IndicatorManager::instance().HideConnectingExplicitly();
  // A bundle no catalog lists is not a broken file: the page or picture
  // that asked for it answers for it (a page the catalog lacks leaves the
  // player where they were).
  if (type == ErrorType::NotFindBundle) return;
  switch (type) {
    case ErrorType::Timeout:
    case ErrorType::Unknown: return OpenRetryPopup(kRetryTimeout);
    case ErrorType::NotReachable: return OpenRetryPopup(kRetryNotReachable);
    case ErrorType::DiskFull: return OpenReturnToTitlePopup(kDiskFull);
    default: return OpenReturnToTitlePopup(kBrokenFile);
  }
}

void AssetBundleEventHandler::OnLoadError(ErrorType type, const std::string& fileName) {
  // A picture or page the catalog lacks: its image stays empty, or the page
  // shown before stays; nothing on disk is at fault.
  if (type == ErrorType::NotFindBundle) {
    Engine::Console::Warning("bundle not in the catalog: " + fileName);
    return;
  }
  UI::IndicatorManager::instance().HideConnectingExplicitly();
  Engine::Console::Warning("bundle does not load: " + fileName);
  // The damaged file goes, so the next attempt downloads it again.
  DownloadAssetManager::assetBundleManager().DestoryCache(fileName);
  OpenReturnToTitlePopup(kBrokenFile);
}

void AssetBundleEventHandler::OnBundlePopupsFailed(std::function<void()> reload) {
  UI::IndicatorManager::instance().HideConnectingExplicitly();
  // An open question already covers it: its retry reloads them too.
  if (reload) _state->reloads.push_back(std::move(reload));
  OpenRetryPopup(kRetryTimeout);
}

void AssetBundleEventHandler::OpenRetryPopup(int messageId) {
  if (_state->showError) return;
  _state->showError = true;
  PopupManager::instance().OpenMessagePopup(
      MessagePopup::Size::Small, MessageMasterAccessor::GetMessage(kTitle),
      MessageMasterAccessor::GetMessage(messageId),
      [state = _state, back = _onBackToTitle] { BackToTitle(state, back); }, [state = _state] { Retry(state); });
}

void AssetBundleEventHandler::OpenReturnToTitlePopup(int messageId) {
  PopupManager::instance().OpenMessagePopup(MessagePopup::Size::Small, MessageMasterAccessor::GetMessage(kTitle),
                                            MessageMasterAccessor::GetMessage(messageId),
                                            [state = _state, back = _onBackToTitle] { BackToTitle(state, back); });
}

// Static, with the state and the action copied into the buttons, so a
// popup outliving its listener stays safe.
void AssetBundleEventHandler::Retry(const std::shared_ptr<State>& state) {
  PopupManager::instance().Pop();
  // The answer re-arms the question now, not when the popup has finished
  // closing: a retry that fails again at once (a store still down) must
  // ask again rather than be swallowed by the closing question's mark.
  state->showError = false;
  std::vector<std::function<void()>> reloads = std::exchange(state->reloads, {});
  DownloadAssetManager::instance().Retry();
  for (const auto& reload : reloads) reload();
}

void AssetBundleEventHandler::BackToTitle(const std::shared_ptr<State>& state,
                                          const std::function<void()>& onBackToTitle) {
  state->reloads.clear();
  PopupManager::instance().Clear();
  if (onBackToTitle) onBackToTitle();
  DownloadAppServices::Current().backTopPage();
}

}  // namespace Velmo::AppDownload
