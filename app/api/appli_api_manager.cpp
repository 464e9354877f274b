/*
 * Prepares requests from the saved settings and handles what comes back from their exchanges.
 * PreSettingCreateRequest runs ahead of the creation calls, so a request starts from the current
 * address and language. Answers then arrive at the On... methods: a success updates the saved
 * notice and gift data, while a failure passes through OnErrorFinished, which picks a popup by the
 * kind of HTTP error or by the server code. The list of requests resent after a new session is
 * shared by the success path and the expired-session path, and limits how often a request is sent
 * again. The hooks at the end are function-local statics that other parts fill in.
 */
#include "app/api/appli_api_manager.h"

#include "app/settings/appli_save_data.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_register_request.h"
#include "ui/indicator_manager.h"

namespace Velmo::App {

namespace NetAPI = Networking::API;
using Game::APIManager;

namespace {

constexpr const char* kLanguageHeader = "X-APP-LANGUAGE";
constexpr const char* kReviewNotice = "REVIEW";
// The server's spelling.
constexpr const char* kQuestTimeOverNotice = "QURST_TIME_OVER";

// Only the first notice counts: the same type in second place gives false, as does a missing or
// empty list.
bool FirstNoticeIs(const API::ResponseBase& response, const char* type) {
  return response.Notice && !response.Notice->empty() && response.Notice->front().type == type;
}

}  // namespace

void AppliAPIManager::Initialize() {
  APIManager& api = APIManager::instance();
  api.Initialize(NetAPI::APISystem::Web);
  api.set_maxConnection(MAX_CONNECTION);
  api.set_requestPreparer(&PreSettingCreateRequest);
}

void AppliAPIManager::PreSettingCreateRequest() {
  APIManager& api = APIManager::instance();
  // Read anew at each preparation, so an address saved later takes effect without another
  // Initialize.
  api.set_baseURL(AppliSaveData::Url().apiServerUrl);
  // The handler list keeps no duplicates.
  api.AddEventHandler(&instance());
  api.customHeader().Set(kLanguageHeader, GetAppLanguage());
}

std::string AppliAPIManager::GetAppLanguage() {
  switch (AppliSaveData::uiLanguage()) {
    case 2: return "kr";
    case 1: return "jp";
    default: return "none";
  }
}

std::shared_ptr<API::UserRegisterRequest> AppliAPIManager::CreateRegisterRequest() {
  PreSettingCreateRequest();
  return APIManager::instance().CreateRegisterRequest();
}

std::shared_ptr<API::SessionCreateRequest> AppliAPIManager::CreateSessionCreateRequest() {
  PreSettingCreateRequest();
  return APIManager::instance().CreateSessionCreateRequest();
}

bool AppliAPIManager::IsConnecting() {
  // The existence test comes first, so merely asking does not bring the indicator manager into
  // being.
  return UI::IndicatorManager::exists() && UI::IndicatorManager::instance().isApiConnecting;
}

bool AppliAPIManager::OnAPISuccess(IAPIRequest& request) {
  // Done before the early return, so even a success without readable data clears the mark and the
  // request may have a new session again later.
  ForgetSessionResend(request);
  std::shared_ptr<API::ResponseBase> response = request.GetResponseData<API::ResponseBase>();
  if (!response) return false;
  if (FirstNoticeIs(*response, kReviewNotice)) AppliSaveData::set_showReviewPopup(true);
  // An answer without gifts leaves the saved ones in place instead of overwriting them with
  // nothing.
  if (response->Gift && !response->Gift->empty()) AppliSaveData::set_Gift(*response->Gift);
  return FirstNoticeIs(*response, kQuestTimeOverNotice);
}

bool AppliAPIManager::OnAPIError(IAPIRequest& request, const APIErrorResponseData& error) {
  OnErrorFinished(request, error);
  return false;
}

void AppliAPIManager::OnNotReachable(IAPIRequest& request) { OpenNoneConnectNetworkPopup(request); }

void AppliAPIManager::OnPreConnect(IAPIRequest&) { UI::IndicatorManager::instance().ShowConnecting(); }

void AppliAPIManager::OnPostConnect(IAPIRequest&) {
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().HideConnecting();
}

void AppliAPIManager::OnErrorFinished(IAPIRequest& request, const APIErrorResponseData& error) {
  // Such a request gets no popup, no resend and no new session; its sender has to deal with the
  // failure.
  if (request.delegator().ignoreError()) return;
  if (error.httpError) {
    if (error.httpError->result == Networking::HTTP::HTTPResult::TimedOut) {
      OpenTimeoutErrorPopup(request);
      return;
    }
    // Only a server error that brought data goes on to the code below; other HTTP failures have no
    // server code to act on and end at the general popup.
    if (error.httpError->result != Networking::HTTP::HTTPResult::ServerError || !error.data) {
      OpenUnexpectedErrorPopup(0);
      return;
    }
  }
  // A failure that carries no code (an error status whose envelope claims
  // success) still ends at a popup, so the flow that sent it never hangs.
  if (error.result == 0) {
    OpenUnexpectedErrorPopup(0);
    return;
  }
  // The code selects the reaction: 200015 / 100000 = 2 offers a retry or the title, and the
  // remainder 15 picks the message text.
  OpenErrorPopup(error.result, error.message(), request);
}

bool AppliAPIManager::TakeSessionResend(IAPIRequest& request) {
  // A new session cannot mend a session request that fails this way; asking
  // for one more would only ask again, for ever.
  if (dynamic_cast<API::SessionCreateRequest*>(&request) != nullptr) return false;
  // The first expiry finds no mark, adds one and gives true. A second expiry in a row finds it,
  // removes it and gives false, which leads to the title popup.
  if (ForgetSessionResend(request)) return false;
  // Held weakly, so the list does not keep a finished request alive.
  resentAfterNewSession_.push_back(request.weak_from_this());
  return true;
}

bool AppliAPIManager::ForgetSessionResend(IAPIRequest& request) {
  bool marked = false;
  // One pass removes this request's mark and those of destroyed requests, so the list cannot fill
  // up with dead entries. A dead entry locks to null and never matches the live request.
  std::erase_if(resentAfterNewSession_, [&](const std::weak_ptr<IAPIRequest>& held) {
    const std::shared_ptr<IAPIRequest> live = held.lock();
    if (live.get() == &request) marked = true;
    return !live || live.get() == &request;
  });
  return marked;
}

InitialDownloadHooks& AppliAPIManager::DownloadHooks() {
  // Built on the first call, so installing hooks does not depend on the order in which static
  // objects are initialised.
  static InitialDownloadHooks hooks;
  return hooks;
}

std::function<bool()>& AppliAPIManager::ServiceEndProbe() {
  static std::function<bool()> probe;
  return probe;
}

// An empty probe counts as not ended; the left test keeps it from being called, which would throw.
bool AppliAPIManager::IsInTermServiceEnd() { return ServiceEndProbe() && ServiceEndProbe()(); }

AppliAPIManager::Action& AppliAPIManager::SoundSwitch() {
  static Action change;
  return change;
}

}  // namespace Velmo::App
