// The error policy's popups and its ways back: every server code ends at
// one of these, a resend of the same request, a new session or the title.
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "engine/core/console.h"
#include "engine/web/system_opener.h"
#include "framework/config/game_config.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/session_create_request.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::AppliSceneManager;
using UI::MessagePopup;
using UI::PopupManager;

namespace {

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

void HideConnectingForGood() {
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().HideConnectingExplicitly();
}

void BackTopPage() { AppliSceneManager::instance().BackTopPage(); }

}  // namespace

std::string AppliAPIManager::ErrorCodeText(std::int32_t errorCode) {
  std::string text =
      MessageMasterAccessor::GetMessage(std::string(ERROR_MESSAGE_KEY_BASE) + std::to_string(FetchErrorId(errorCode)));
  if (!text.empty()) return text;
  return MessageMasterAccessor::GetFormatMessage(UNKNOWN_ERROR_MESSAGE_KEY, {errorCode});
}

void AppliAPIManager::OpenErrorPopup(std::int32_t errorCode, const std::string& serverMessage, IAPIRequest& request) {
  const std::string title = Message(MessageDefine::game_error);
  const std::string text = ErrorCodeText(errorCode);
  switch (FetchErrorType(errorCode)) {
    case static_cast<std::int32_t>(APIErrorHandleType::SHOW_MESSAGE): OpenShowMessagePopup(title, text); break;
    case static_cast<std::int32_t>(APIErrorHandleType::RETRY_OR_TITLE):
      OpenRetryOrTitlePopup(request, title, text);
      break;
    case static_cast<std::int32_t>(APIErrorHandleType::TO_TITLE): OpenToTitlePopup(title, text); break;
    case static_cast<std::int32_t>(APIErrorHandleType::UPDATE_APPLICATION): PopupUpdateApplication(); break;
    case static_cast<std::int32_t>(APIErrorHandleType::SESSION_EXPIRED):
      // One new session and one resend per request; a server that keeps
      // answering this code would otherwise keep the player waiting for ever.
      if (TakeSessionResend(request)) {
        SessionRecreate(request);
      } else {
        OpenToTitlePopup(title, text);
      }
      break;
    case static_cast<std::int32_t>(APIErrorHandleType::NONE_PROCESS): break;
    case static_cast<std::int32_t>(APIErrorHandleType::MAINTENANCE):
      OpenToTitlePopup(Message(MessageDefine::info_type_maintenance_text), serverMessage);
      break;
    case static_cast<std::int32_t>(APIErrorHandleType::UPDATE_RESOURCE): OpenUpdateResourcePopup(); break;
    case static_cast<std::int32_t>(APIErrorHandleType::CLIENT_ERROR): OpenUnexpectedErrorPopup(errorCode); break;
    default: OpenUnknownErrorPopup(errorCode); break;
  }
}

void AppliAPIManager::OpenShowMessagePopup(const std::string& title, const std::string& message) {
  PopupManager::instance().OpenMessagePopup(title, message);
}

void AppliAPIManager::OpenRetryOrTitlePopup(IAPIRequest& request, const std::string& title,
                                            const std::string& message) {
  HideConnectingForGood();
  MessagePopup::Param param;
  param.title = title;
  param.message = message;
  param.negativeButtonTitle = Message(MessageDefine::dialog_critical_error_button);
  param.positiveButtonTitle = Message(MessageDefine::message_ok);
  // The popup keeps the request for its resend; the request keeps its
  // callbacks, so the flow that sent it goes on when the resend succeeds.
  std::shared_ptr<IAPIRequest> held = request.shared_from_this();
  PopupManager::instance().OpenMessagePopup(param, BackTopPage, [held] {
    PopupManager::instance().Pop();
    held->Send();
  });
}

void AppliAPIManager::OpenToTitlePopup(const std::string& title, const std::string& message) {
  HideConnectingForGood();
  MessagePopup::Param param;
  param.title = title;
  param.message = message;
  param.positiveButtonTitle = Message(MessageDefine::dialog_critical_error_button);
  PopupManager::instance().OpenMessagePopup(param, [] { instance().ToTitle(); });
}

void AppliAPIManager::ToTitle() {
  AppliSceneManager& navigator = AppliSceneManager::instance();
  navigator.AbortSceneTransition();
  navigator.BackTopPage();
  if (PopupManager::exists()) PopupManager::instance().Clear();
}

void AppliAPIManager::PopupUpdateApplication() {
  HideConnectingForGood();
  MessagePopup::Param param;
  param.title = Message(MessageDefine::application_update);
  param.message = Message(MessageDefine::application_update_message);
  param.positiveButtonTitle = Message(MessageDefine::message_ok);
  // The popup stays: this version cannot go on.
  PopupManager::instance().OpenMessagePopup(param,
                                            [] { Engine::SystemOpener::OpenURL(Game::GameConfig::Get().StoreUrl); });
}

void AppliAPIManager::OpenUpdateResourcePopup() {
  PopupManager::instance().OpenMessagePopup(Message(MessageDefine::resource_update),
                                            Message(MessageDefine::resource_update_text), BackTopPage);
}

void AppliAPIManager::OpenUnexpectedErrorPopup(std::int32_t code) {
  std::string text = Message(MessageDefine::common_network_error);
  if (code != 0) text += "(" + std::to_string(code) + ")";
  OpenToTitlePopup(Message(MessageDefine::game_error), text);
}

void AppliAPIManager::OpenUnknownErrorPopup(std::int32_t errorcode) {
  OpenToTitlePopup(Message(MessageDefine::game_error),
                   MessageMasterAccessor::GetFormatMessage(UNKNOWN_ERROR_MESSAGE_KEY, {errorcode}));
}

void AppliAPIManager::OpenTimeoutErrorPopup(IAPIRequest& request) {
  OpenRetryOrTitlePopup(request, Message(MessageDefine::network_timeout),
                        Message(MessageDefine::network_timeout_message));
}

void AppliAPIManager::OpenNoneConnectNetworkPopup(IAPIRequest& request) {
  OpenRetryOrTitlePopup(request, Message(MessageDefine::network_error), Message(MessageDefine::network_error_retry));
}

void AppliAPIManager::SessionRecreate(IAPIRequest& request) {
  std::shared_ptr<API::SessionCreateRequest> session = CreateSessionCreateRequest();
  if (!session) {
    // No common key or player id: no session can be had, so the request
    // cannot go on either. Back to the title rather than waiting for ever.
    Engine::Console::Error("A new session cannot be requested without a stored account");
    OpenUnexpectedErrorPopup(0);
    return;
  }
  // Queued anew, the failed request gets a new request id and a signature
  // under the new session key before it connects.
  std::shared_ptr<IAPIRequest> held = request.shared_from_this();
  session->Send([held](const auto&) { held->Send(); }, nullptr);
}

}  // namespace Velmo::App
