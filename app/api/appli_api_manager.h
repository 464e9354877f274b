// AppliAPIManager: the app's layer over the API manager. Pages create their
// requests through it (each creation first points the API manager at the
// settings record's server, registers this manager as the event handler
// and sets the language header); it runs the login and the steps after it;
// and, as the app's only API event handler, it shows the connecting
// indicator around every exchange and turns every error into a popup, a
// resend, a new session or the way back to the title. A plain singleton
// for the whole run, used on the main thread.
//
//   auto request = AppliAPIManager::CreateRequest<API::UserInfoRequest>();
//   request->Send(onSuccess, nullptr);   // errors: the policy below
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/api/initial_download_hooks.h"
#include "framework/util/singleton.h"
#include "net/api/api_event_handler.h"
#include "net/endpoints/log_behavior_request.h"
#include "net/game/api_manager.h"

namespace Velmo::App {

// The type part of a server code (type * 100000 + id).
enum class APIErrorHandleType : std::int32_t {
  SHOW_MESSAGE = 1,
  RETRY_OR_TITLE = 2,
  TO_TITLE = 3,
  UPDATE_APPLICATION = 4,
  SESSION_EXPIRED = 5,
  NONE_PROCESS = 6,
  MAINTENANCE = 7,
  UPDATE_RESOURCE = 8,
  CLIENT_ERROR = 9,
};

class AppliAPIManager : public Util::Singleton<AppliAPIManager>, public Networking::API::IAPIEventHandler {
 public:
  using IAPIRequest = Networking::API::IAPIRequest;
  using APIErrorResponseData = Networking::API::APIErrorResponseData;
  using Action = std::function<void()>;

  static constexpr std::int32_t HTTP_ERROR_TYPE_UNIT = 100000;
  static constexpr std::string_view ERROR_MESSAGE_KEY_BASE = "server_error_code_number_";
  static constexpr std::string_view UNKNOWN_ERROR_MESSAGE_KEY = "server_error_code_form";
  static constexpr int MAX_CONNECTION = 1;

  // Start-up and request creation -------------------------------------------
  // The web connectors and one exchange at a time; once, at start-up.
  static void Initialize();
  static void PreSettingCreateRequest();
  // "kr" for a saved UI language 2, "jp" for 1, else "none".
  static std::string GetAppLanguage();

  // Null while there is no session.
  template <class T>
  static std::shared_ptr<T> CreateRequest() {
    PreSettingCreateRequest();
    return Game::APIManager::instance().CreateRequest<T>();
  }
  template <class T>
  static std::shared_ptr<T> CreateRequestNotUsePlayerIdAndSessionKey() {
    PreSettingCreateRequest();
    return PostSettingCreatedRequest(Game::APIManager::instance().CreateRequestNotUsePlayerIdAndSessionKey<T>());
  }
  template <class T>
  static std::shared_ptr<T> CreateWithGUIDRequest() {
    PreSettingCreateRequest();
    return Game::APIManager::instance().CreateWithGUIDRequest<T>();
  }
  static std::shared_ptr<API::UserRegisterRequest> CreateRegisterRequest();
  static std::shared_ptr<API::SessionCreateRequest> CreateSessionCreateRequest();

  // Queries ------------------------------------------------------------------
  // A server call is marked by the connecting indicator.
  static bool IsConnecting();
  bool IsLogined() const { return isLogined_; }
  void set_IsLogined(bool value) { isLogined_ = value; }

  // IAPIEventHandler ---------------------------------------------------------
  // True skips the page's success callback (a quest whose time ran out).
  bool OnAPISuccess(IAPIRequest& request) override;
  // Runs the error policy; the page's own error callback still runs.
  bool OnAPIError(IAPIRequest& request, const APIErrorResponseData& error) override;
  void OnNotReachable(IAPIRequest& request) override;
  void OnPreConnect(IAPIRequest& request) override;
  void OnPostConnect(IAPIRequest& request) override;

  // Login --------------------------------------------------------------------
  // Session, user info, the service-end check, the first login's behaviour
  // log, the after-login steps, then `action`. Errors on the way go to the
  // error policy; a resend that succeeds carries the sequence on.
  void UserLogin(const Action& action);
  // The after-login steps: master data read afresh, the tutorial at the
  // server's step, then the scene change after login.
  void UserLogin();
  void ChangeSceneAfterLogin();
  void OpenInitialDownloadConfirmPopup();
  void UserAuth();

  // Sent without callbacks; its errors are ignored.
  void SendLogBehaviorRequest(API::LogBehavior behavior);

  // Error policy and its popups ---------------------------------------------
  void OnErrorFinished(IAPIRequest& request, const APIErrorResponseData& error);
  void OpenErrorPopup(std::int32_t errorCode, const std::string& serverMessage, IAPIRequest& request);
  void OpenShowMessagePopup(const std::string& title, const std::string& message);
  void OpenRetryOrTitlePopup(IAPIRequest& request, const std::string& title, const std::string& message);
  void OpenToTitlePopup(const std::string& title, const std::string& message);
  void PopupUpdateApplication();
  void OpenUpdateResourcePopup();
  void OpenUnexpectedErrorPopup(std::int32_t code);
  void OpenUnknownErrorPopup(std::int32_t errorcode);
  void OpenTimeoutErrorPopup(IAPIRequest& request);
  void OpenNoneConnectNetworkPopup(IAPIRequest& request);
  void SessionRecreate(IAPIRequest& request);
  void ToTitle();

  static std::int32_t FetchErrorType(std::int32_t code) { return code / HTTP_ERROR_TYPE_UNIT; }
  static std::int32_t FetchErrorId(std::int32_t code) { return code % HTTP_ERROR_TYPE_UNIT; }
  // The text of a server code: the message named "server_error_code_number_"
  // + id, else "server_error_code_form" formatted with the code.
  static std::string ErrorCodeText(std::int32_t errorCode);

  // Seams to owners not built yet ---------------------------------------------
  // The app download flow's three calls the login needs.
  static void SetInitialDownloadHooks(InitialDownloadHooks hooks) { DownloadHooks() = std::move(hooks); }
  static InitialDownloadHooks& DownloadHooks();
  // Whether the service has ended (the service-end or end-forever term);
  // false until the app shell's date rules take it over.
  static void SetServiceEndProbe(std::function<bool()> probe) { ServiceEndProbe() = std::move(probe); }
  static bool IsInTermServiceEnd();
  // The sound manager's switch to downloaded clips.
  static void SetSoundAssetBundleModeSwitch(Action change) { SoundSwitch() = std::move(change); }

 private:
  friend class Util::Singleton<AppliAPIManager>;
  AppliAPIManager() = default;

  template <class T>
  static std::shared_ptr<T> PostSettingCreatedRequest(std::shared_ptr<T> request) {
    return request;
  }
  static std::function<bool()>& ServiceEndProbe();
  static Action& SoundSwitch();
  void OnUserInfoReceived(const Action& action);
  void AfterPopupsReady();
  // Whether an expired session may be answered with a new session and a
  // resend of `request`: once per request, and never for the session
  // request itself. Marks the request when it gives true.
  bool TakeSessionResend(IAPIRequest& request);
  // Drops the mark of `request` (and of requests gone); true when it had one.
  bool ForgetSessionResend(IAPIRequest& request);

  bool isLogined_ = false;
  // The requests already resent after a new session; a request that
  // succeeds, or is gone, leaves the list.
  std::vector<std::weak_ptr<IAPIRequest>> resentAfterNewSession_;
};

}  // namespace Velmo::App
