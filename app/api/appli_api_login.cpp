// The login and the steps after it: a session, the player's whole record,
// the end-of-service check, then the tutorial and the first page (the home
// page, or the initial download when the bundles are not here yet).
#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/tutorial_seams.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/console.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_authorize_request.h"
#include "net/endpoints/user_info_request.h"
#include "player/store/user_data.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

using Game::AppliSceneManager;
using Game::TutorialSeams;
using UI::PopupManager;

namespace {

constexpr const char* kHomePage = "mypage";
constexpr const char* kDownloadPage = "download/index";

}  // namespace

// Each later step is started from the success callback of the one before, because the user info
// request can only be created once the session exists. The error callbacks are null, since
// failures reach the player through OnAPIError. The action is captured by value, as the reference
// would not outlive this call while the answers are awaited.
void AppliAPIManager::UserLogin(const Action& action) {
  std::shared_ptr<API::SessionCreateRequest> session = CreateSessionCreateRequest();
  if (!session) {
    // The title and registration pages start the login only with a stored
    // account; without one there is nothing to log in with.
    Engine::Console::Error("Login without a stored account; back to the title");
    OpenUnexpectedErrorPopup(0);
    return;
  }
  session->Send(
      [action](const auto&) {
        std::shared_ptr<API::UserInfoRequest> info = CreateRequest<API::UserInfoRequest>();
        if (!info) {
          instance().OpenUnexpectedErrorPopup(0);
          return;
        }
        info->Send([action](const auto&) { instance().OnUserInfoReceived(action); }, nullptr);
      },
      nullptr);
}

void AppliAPIManager::OnUserInfoReceived(const Action& action) {
  // With the service ended, neither the log, the after-login steps nor the action runs.
  if (IsInTermServiceEnd()) {
    PopupManager::instance().OpenServiceEndNotificationPopup([] { AppliSceneManager::instance().BackTopPage(); });
    return;
  }
  // The flag is tested before it is set, so the first login sends the log and a later one, finding
  // true, sends none until set_IsLogined(false).
  if (!isLogined_) SendLogBehaviorRequest(API::LogBehavior::Login);
  isLogined_ = true;
  // This returns before the first page is necessarily open, since the hooks and popups answer
  // through callbacks; the action must not count on that page.
  UserLogin();
  if (action) action();
}

void AppliAPIManager::UserLogin() {
  // The tables are read again from the files now on the device.
  Game::MasterDataAccessor::Clear();
  Game::DTOCache::instance().Clear();

  // HasAnyStep below reads the step set here, so this has to come first.
  TutorialSeams::Initialize(Player::UserData::tutorialProgressedStep());
  if (TutorialSeams::HasAnyStep()) {
    AppliSaveData::set_isClearTutorial(0);
    // The scene change waits in the callback, so it cannot start before the reset reports that it
    // is done.
    DownloadHooks().resettingAssetBundleInitialOnly([] {
      AppliSaveData::instance().UpdateOpeningPathFromStreamingAsset();
      instance().ChangeSceneAfterLogin();
    });
    return;
  }
  AppliSaveData::set_isClearTutorial(1);
  ChangeSceneAfterLogin();
}

void AppliAPIManager::ChangeSceneAfterLogin() {
  DownloadHooks().isExistInitialDownloadAsset([](bool needed) {
    if (needed) {
      instance().OpenInitialDownloadConfirmPopup();
      return;
    }
    // AfterPopupsReady hides this indicator again, so it stays up for as long as the popups are
    // being prepared.
    UI::IndicatorManager::instance().ShowConnecting();
    PopupManager::instance().Initialize([] { instance().AfterPopupsReady(); });
  });
}

void AppliAPIManager::AfterPopupsReady() {
  UI::IndicatorManager::instance().HideConnecting();
  // The switch may not be installed, and calling an empty std::function throws.
  if (SoundSwitch()) SoundSwitch()();
  TutorialSeams::StartTutorial();
  if (!TutorialSeams::HasAnyStep()) AppliSceneManager::instance().ChangePageSceneHistory(kHomePage);
}

void AppliAPIManager::OpenInitialDownloadConfirmPopup() {
  // A negative size is shown as 0: -1 gives max(0, -1) = 0. The explicit type lets the int literal
  // be compared with the 64-bit size.
  const std::int64_t size = std::max<std::int64_t>(0, DownloadHooks().initialDownloadByteSize());
  PopupManager::instance().OpenDownloadConfirmationPopup(
      size, [] { AppliSceneManager::instance().BackTopPage(); },
      [] { AppliSceneManager::instance().ChangePageScene(kDownloadPage); });
}

// Goes straight to the after-login steps: no user info is fetched, no login log is sent and
// isLogined_ stays as it was.
void AppliAPIManager::UserAuth() {
  std::shared_ptr<API::UserAuthorizeRequest> request = CreateWithGUIDRequest<API::UserAuthorizeRequest>();
  if (!request) return;
  request->Send([](const auto&) { instance().UserLogin(); }, nullptr);
}

void AppliAPIManager::SendLogBehaviorRequest(API::LogBehavior behavior) {
  std::shared_ptr<API::LogBehaviorRequest> request = CreateRequest<API::LogBehaviorRequest>();
  // Without a request the log is dropped and the login simply carries on.
  if (!request) return;
  API::LogBehaviorPost post;
  post.type = API::LogBehaviorName(behavior);
  request->SetData(post);
  request->Send();
}

}  // namespace Velmo::App
