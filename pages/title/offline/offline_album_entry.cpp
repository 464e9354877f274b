/*
 * Leads from the title's album button to the offline album in asynchronous steps. The assets are
 * prepared first; if everything is already stored the album opens, otherwise the settings file is
 * fetched, the assets are prepared again, the player's data is saved and the remaining files are
 * checked. Each step picks its successor in its callbacks through Next, and the callbacks carry
 * their own copy of the title. The flag behind hasDlJsonSettingFile is shared by the steps and
 * keeps the settings download from repeating. The album reads the saved offline data, so that must
 * be stored before GoToAlbumPage.
 */
#include "pages/title/offline/offline_album_entry.h"

#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/download_param.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/config.h"
#include "app/shell/date_time_util.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_info_request.h"
#include "pages/title/offline/offline_album_copy.h"
#include "pages/title/offline/offline_album_popups.h"
#include "player/store/user_data.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

namespace {

namespace DA = Networking::DownloadAsset;
using AppDownload::AppliDownloadAssetManager;
using ::DTO::Accessor::MessageMasterAccessor;
using UI::PopupManager;

AppliDownloadAssetManager& Downloads() { return AppliDownloadAssetManager::instance(); }

void OpenEndServicePopup() { PopupManager::instance().OpenServiceEndNotificationPopup(); }

void HideConnecting() {
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().HideConnecting();
}

void ToError(const OfflineAlbumTitle& title) {
  if (title.toErrorState) title.toErrorState();
}

// The title's download-error handling: a refused, missing or damaged file
// gets the download-failed dialog, anything else the file-error popup whose
// OK returns to the title; the machine goes to Error.
void OnDownloadError(const OfflineAlbumTitle& title, DA::ErrorType type) {
  // For these types OK merely closes the dialog and the player stays on the title. In both cases
  // ToError runs as soon as the popup has been opened, without waiting for OK.
  if (type == DA::ErrorType::Error403 || type == DA::ErrorType::Error404 || type == DA::ErrorType::ValidateFailed) {
    PopupManager::instance().OpenMessagePopup(
        "", MessageMasterAccessor::GetMessage(MessageDefine::dialog_error_download_failed),
        [] { PopupManager::instance().Clear(); });
  } else {
    PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(MessageDefine::game_error),
                                              MessageMasterAccessor::GetMessage(MessageDefine::file_error),
                                              [] { Game::AppliSceneManager::instance().BackTopPage(); });
  }
  ToError(title);
}

// The next step, through the title's state when it has one.
void Next(const OfflineAlbumTitle& title, OfflineStep step) {
  // A title with its own state change takes the step over completely; it is not run here as well.
  if (title.changeState) return title.changeState(step);
  RunOfflineStep(title, step);
}

bool NothingMissing() { return Downloads().CreateOfflineDownloadInfo().totalFileCount() == 0; }

// A missing flag counts as not downloaded. DownloadOfflineSettingFile sets the flag and prepares
// again, and the second pass through here then goes on to the login.
void ToSaveLoginOrSettings(const OfflineAlbumTitle& title) {
  if (title.hasDlJsonSettingFile && *title.hasDlJsonSettingFile) return Next(title, OfflineStep::DataSaveLogin);
  Next(title, OfflineStep::SettingJsonDownload);
}

void OnPrepared(const OfflineAlbumTitle& title) {
  App::AppliSaveData::set_resourceVersion(title.endServiceResourceVersion);
  if (App::DateTimeUtil::IsInTermEndForever()) {
    // Nothing may be fetched any more: the album opens only when complete.
    if (!Downloads().HasDownloadedOfflineCatalog() || !NothingMissing()) return OpenEndServicePopup();
    return GoToAlbumPage();
  }
  DA::DownloadAssetManager::instance().LoadFromCacheOrDownload(
      "initial/master",
      [title](const DA::LoadBundleData&) {
        // With the catalog and every file present, login and saving are skipped and the album
        // opens with the player data stored by an earlier run.
        if (!Downloads().HasDownloadedOfflineCatalog() || !NothingMissing()) return ToSaveLoginOrSettings(title);
        GoToAlbumPage();
      },
      // The asset layer's own error handling asks to retry or go back.
      [](DA::ErrorType, const std::string&) {});
}

// Asks twice: first whether to download, then with the total size, worked out when the first
// question is accepted. Declining the second returns to the top page; accepting opens the download
// page in offline mode, and this flow ends there.
void OpenDownloadQuestion() {
  AlbumDataDownloadPopupParam param;
  param.onClickDownload = [] {
    PopupManager::instance().OpenDownloadConfirmationPopup(
        Downloads().CreateOfflineDownloadInfo().totalSize(), [] { Game::AppliSceneManager::instance().BackTopPage(); },
        [] {
          auto download = std::make_shared<AppDownload::DownloadParam>();
          download->isOfflineAssetDownload = true;
          Game::AppliSceneManager::instance().ChangePageScene("download/index", download);
        });
  };
  OfflineAlbumPopups::OpenAlbumDataDownloadPopup(std::move(param));
}

}  // namespace

void OnClickAlbumButton(const OfflineAlbumTitle& title) {
  // Checked first, so the notification wins when its term overlaps one of the others.
  if (App::DateTimeUtil::IsInTermAlbumNotification()) {
    OfflineAlbumPopups::OpenAlbumNotificationPopup();
    return;
  }
  // Outside the refund and end-forever terms a click has no effect.
  if (!App::DateTimeUtil::IsInTermRefund() && !App::DateTimeUtil::IsInTermEndForever()) return;
  // Without a player id there is no player whose data could be saved, so the flow does not start.
  if (Game::VelmoSaveData::playerID().empty()) {
    OpenEndServicePopup();
    return;
  }
  Next(title, OfflineStep::AssetBundlePrepare);
}

// Starts the work of one step and returns without waiting for its result. A new step needs a case
// here and a place that passes it to Next.
void RunOfflineStep(const OfflineAlbumTitle& title, OfflineStep step) {
  switch (step) {
    case OfflineStep::AssetBundlePrepare: return PrepareOfflineAsset(title);
    case OfflineStep::SettingJsonDownload: return DownloadOfflineSettingFile(title);
    case OfflineStep::DataSaveLogin: return SaveUserOfflineData(title);
    case OfflineStep::AssetBundleDownload: return DownloadOfflineAsset(title);
  }
}

void PrepareOfflineAsset(const OfflineAlbumTitle& title) {
  // The resource version is set before the asset manager is asked whether its catalog is out of
  // date.
  Downloads().SettingAssetBundle(title.endServiceResourceVersion);
  DA::DownloadAssetManager& assets = DA::DownloadAssetManager::instance();
  // Shared by the catalog download and the plain preparation, so both fail in the same way.
  auto failed = [title](DA::ErrorType type) {
    // The addresses in use are those of the last settings file, which may
    // have moved since: a store that does not answer (no refusal, no
    // missing or damaged file) gets the settings file of this visit first,
    // then one more try.
    const bool unreached =
        type == DA::ErrorType::Download || type == DA::ErrorType::Timeout || type == DA::ErrorType::Unknown;
    // The flag limits this to one detour: a first Timeout fetches the settings file, which sets
    // the flag and prepares again; a second Timeout goes to OnDownloadError. A title without the
    // flag goes there at once.
    if (unreached && title.hasDlJsonSettingFile && !*title.hasDlJsonSettingFile &&
        !App::DateTimeUtil::IsInTermEndForever())
      return Next(title, OfflineStep::SettingJsonDownload);
    OnDownloadError(title, type);
  };
  if (assets.IsNeedDownloadCatalog()) {
    assets.DownloadCatalog([title] { OnPrepared(title); }, failed);
  } else {
    assets.Prepare([title] { OnPrepared(title); }, failed);
  }
}

void DownloadOfflineSettingFile(const OfflineAlbumTitle& title) {
  Downloads().DownloadSettingFile(
      [title] {
        // Set before the next step, because preparing reads it both after a failure and when
        // choosing what follows.
        if (title.hasDlJsonSettingFile) *title.hasDlJsonSettingFile = true;
        Next(title, OfflineStep::AssetBundlePrepare);
      },
      [title](const std::string&) {
        PopupManager::instance().OpenMessagePopup(
            "", MessageMasterAccessor::GetMessage(MessageDefine::dialog_error_download_failed),
            [title] { ToError(title); });
      });
}

// Three requests run in a chain: session, player data, event memories. Each is sent from the
// success callback of the one before, and the chain stops if a request cannot be created.
void SaveUserOfflineData(const OfflineAlbumTitle& title) {
  // A failed exchange is the error policy's; its popup retries the request
  // (the flow then goes on) or leads back to the title.
  auto session = App::AppliAPIManager::CreateSessionCreateRequest();
  if (!session) return;
  session->Send(
      [title](const auto&) {
        auto info = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
        if (!info) return;
        info->Send(
            [title](const std::shared_ptr<API::UserInfoResponse>& response) {
              // Without player data nothing is stored and the flow stops here.
              if (!response) return;
              // The changes below are made on a copy, so the response keeps its own read marks.
              Player::User copy = response->User;
              // The transfer code, its password and the refund data never
              // reach the offline copy.
              copy.DropSecrets();
              OfflineAlbumCopy::MarkUnlockedAsRead(copy);
              App::AppliSaveData::set_offlineUser(copy);
              // Saved before the event request goes out, so the player's copy is kept even if that
              // request fails.
              App::AppliSaveData::Save();
              auto memories = App::AppliAPIManager::CreateRequest<API::EventMemoryStoryInfoRequest>();
              if (!memories) return;
              memories->SetData(API::EventBarePost{});
              memories->Send(
                  [title](const std::shared_ptr<API::EventBareResponse>& answer) {
                    // Unlike missing player data, a missing event does not stop the flow: an empty
                    // one is stored in place of any earlier event data.
                    Logic::Event event = answer && answer->Event ? *answer->Event : Logic::Event{};
                    OfflineAlbumCopy::MarkUnlockedAsRead(event);
                    App::AppliSaveData::set_offlineEventData(event);
                    App::AppliSaveData::Save();
                    // Reached when both records are saved, since the download step can go straight
                    // on to the album that reads them.
                    Next(title, OfflineStep::AssetBundleDownload);
                  },
                  nullptr);
            },
            nullptr);
      },
      nullptr);
}

void DownloadOfflineAsset(const OfflineAlbumTitle& title) {
  // Stays up through the bundle download and the check for missing files; both outcomes hide it
  // before they open a popup or page.
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().ShowConnecting();
  DA::DownloadAssetManager::instance().DownloadBundle(
      std::vector<std::string>{"initial/master", "root"},
      [title](const auto&) {
        Downloads().IsExistOfflineDownloadAsset([title](bool missing) {
          HideConnecting();
          // Completeness is tested before the term, so a full set of files still opens the album
          // after service has ended. The end popup is for files that are missing and can no longer
          // be fetched.
          if (!missing) return GoToAlbumPage();
          if (App::DateTimeUtil::IsInTermEndForever()) return OpenEndServicePopup();
          OpenDownloadQuestion();
        });
      },
      [title](DA::ErrorType type, const std::string&) {
        HideConnecting();
        OnDownloadError(title, type);
      });
}

// The common entry to the album. The saved offline player and event replace the current data
// before the page is opened, so it starts out on them.
void GoToAlbumPage() {
  Player::UserData::set_data(App::AppliSaveData::offlineUser());
  Player::UserData::set_Event(App::AppliSaveData::offlineEventData());
  const std::string album(App::Config::PageSceneName::RESOURCES_ALBUM);
  // The same name serves as the resource path and as the page's name; the page gets no parameter.
  Game::AppliSceneManager::instance().ChangePageSceneHistory(Engine::Resources::Load(album), album, nullptr);
}

}  // namespace Velmo::Pages::Title
