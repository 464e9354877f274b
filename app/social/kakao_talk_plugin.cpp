/*
 * Passes a component's requests to its handler and turns the named answers from the native side
 * into the component's callbacks. Awake creates the Android handler, and Init then gives it the
 * scene object's name; until both have run, the requests do nothing. Answers arrive later through
 * OnNativeMessage, which picks a member function by name, and that function runs the matching
 * callback if one is set.
 */
#include "app/social/kakao_talk_plugin.h"

#include "engine/core/game_object.h"
#include "framework/debug/logger.h"

namespace Velmo::App {

namespace {

// Logs only the handler and operation names; the arguments of a call do not go into the line.
void Trace(const char* handler, const char* operation) { Debug::Logger::Log(std::string(handler) + ": " + operation); }

bool CallActivity(const char* operation, const std::string& method, const std::vector<std::string>& arguments = {}) {
  // Logged before the native call, so the line appears whether or not the call succeeds.
  Trace("AndroidKakaoTalkPluginHandler", operation);
  return Engine::KakaoTalkNative::Call(method, arguments);
}

template <typename F>
void Run(const F& callback, const std::string& message) {
  // An empty std::function throws when called, and each callback is optional.
  if (callback) callback(message);
}

}  // namespace

bool AndroidKakaoTalkPluginHandler::Init(const std::string& objectName) {
  return CallActivity("Init", "kakaoTalkInit", {objectName});
}
bool AndroidKakaoTalkPluginHandler::Login() { return CallActivity("Login", "kakaoTalkLogin"); }
bool AndroidKakaoTalkPluginHandler::Logout() { return CallActivity("Logout", "kakaoTalkLogout"); }
bool AndroidKakaoTalkPluginHandler::GetProfile() { return CallActivity("GetProfile", "kakaoTalkGetProfile"); }

bool WebViewKakaoTalkPluginHandler::Init(const std::string&) {
  // The comma operator runs Trace, which returns nothing, and then yields true as the result.
  return Trace("WebViewKakaoTalkPluginHandler", "Init"), true;
}
bool WebViewKakaoTalkPluginHandler::Login() { return Trace("WebViewKakaoTalkPluginHandler", "Login"), true; }
bool WebViewKakaoTalkPluginHandler::Logout() { return Trace("WebViewKakaoTalkPluginHandler", "Logout"), true; }
bool WebViewKakaoTalkPluginHandler::VerifyToken() {
  return Trace("WebViewKakaoTalkPluginHandler", "VerifyToken"), true;
}
bool WebViewKakaoTalkPluginHandler::GetCurrentAccessToken() {
  return Trace("WebViewKakaoTalkPluginHandler", "GetCurrentAccessToken"), true;
}
bool WebViewKakaoTalkPluginHandler::RefreshToken() {
  return Trace("WebViewKakaoTalkPluginHandler", "RefreshToken"), true;
}
bool WebViewKakaoTalkPluginHandler::GetProfile() { return Trace("WebViewKakaoTalkPluginHandler", "GetProfile"), true; }
void WebViewKakaoTalkPluginHandler::Dispose() { Trace("WebViewKakaoTalkPluginHandler", "Dispose"); }

// The handler does not exist before this. An earlier Init returns without setting the flag, so it
// can still be called afterwards.
void KakaoTalkPlugin::Awake() {
  _handler = std::make_shared<AndroidKakaoTalkPluginHandler>();
  _isInit = false;
}

void KakaoTalkPlugin::OnDestroy() {
  // A handler that was never initialised is not disposed.
  if (_isInit && _handler) _handler->Dispose();
}

void KakaoTalkPlugin::Init() {
  if (_isInit || !_handler) return;
  // Set before the handler is called, so a repeated or nested Init stops at the test above. It
  // records that Init has run, not what the handler returned.
  _isInit = true;
  // The name is read once here, so a later renaming of the object is not passed on.
  _handler->Init(gameObject()->name());
}

void KakaoTalkPlugin::Login() {
  if (_isInit && _handler) _handler->Login();
}
void KakaoTalkPlugin::Logout() {
  if (_isInit && _handler) _handler->Logout();
}
void KakaoTalkPlugin::GetProfile() {
  if (_isInit && _handler) _handler->GetProfile();
}
// With the Android handler, this and the two token requests below return true without a native
// call, so they start nothing that would bring an answer.
void KakaoTalkPlugin::VerifyToken() {
  if (_isInit && _handler) _handler->VerifyToken();
}
void KakaoTalkPlugin::GetCurrentAccessToken() {
  if (_isInit && _handler) _handler->GetCurrentAccessToken();
}
void KakaoTalkPlugin::RefreshToken() {
  if (_isInit && _handler) _handler->RefreshToken();
}

void KakaoTalkPlugin::OnMessageApiError(const std::string& message) { Run(onApiError, message); }
// The text that comes with a login or logout answer is dropped, as those callbacks take no
// argument.
void KakaoTalkPlugin::OnMessageLoginSuccess(const std::string&) {
  if (onLoginSuccess) onLoginSuccess();
}
void KakaoTalkPlugin::OnMessageLogoutSuccess(const std::string&) {
  if (onLogoutSuccess) onLogoutSuccess();
}
void KakaoTalkPlugin::OnMessageProfileReceived(const std::string& message) { Run(onProfileReceived, message); }
void KakaoTalkPlugin::OnMessageAccessTokenReceived(const std::string& message) { Run(onAccessTokenReceived, message); }
void KakaoTalkPlugin::OnMessageCredentialReceived(const std::string& message) { Run(onCredentialReceived, message); }
void KakaoTalkPlugin::OnMessageVerifyResultReceived(const std::string& message) {
  Run(onVerifyResultReceived, message);
}

void KakaoTalkPlugin::OnNativeMessage(const std::string& method, const std::string& argument) {
  using Receiver = void (KakaoTalkPlugin::*)(const std::string&);
  // A new kind of answer needs a row here as well as its member function. The functions are
  // virtual, so a call through these pointers reaches a subclass's override.
  static const std::pair<const char*, Receiver> receivers[] = {
      {"OnMessageApiError", &KakaoTalkPlugin::OnMessageApiError},
      {"OnMessageLoginSuccess", &KakaoTalkPlugin::OnMessageLoginSuccess},
      {"OnMessageLogoutSuccess", &KakaoTalkPlugin::OnMessageLogoutSuccess},
      {"OnMessageProfileReceived", &KakaoTalkPlugin::OnMessageProfileReceived},
      {"OnMessageAccessTokenReceived", &KakaoTalkPlugin::OnMessageAccessTokenReceived},
      {"OnMessageCredentialReceived", &KakaoTalkPlugin::OnMessageCredentialReceived},
      {"OnMessageVerifyResultReceived", &KakaoTalkPlugin::OnMessageVerifyResultReceived},
  };
  for (const auto& [name, receiver] : receivers) {
    // Compares the characters exactly, including case. "OnMessageApiError" runs the first row's
    // function with the argument; a name that matches no row is ignored.
    if (method == name) {
      (this->*receiver)(argument);
      return;
    }
  }
}

}  // namespace Velmo::App
