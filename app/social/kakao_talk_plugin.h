// The KakaoTalk plug-in bridge: KakaoTalkPlugin, a component that talks to
// the phone's KakaoTalk plug-in through its handler and receives the
// plug-in's answers as named messages (engine/web/kakao_talk_native.h) on
// its own scene object.
//
// AndroidKakaoTalkPluginHandler, the handler in use, calls the host
// activity's methods "kakaoTalkInit" (with the object's name),
// "kakaoTalkLogin", "kakaoTalkLogout" and "kakaoTalkGetProfile"; it has no
// token operations. WebViewKakaoTalkPluginHandler only writes a debug line
// naming each operation; nothing creates it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/web/kakao_talk_native.h"

namespace Velmo::App {

class IKakaoTalkPluginHandler {
 public:
  virtual ~IKakaoTalkPluginHandler() = default;
  // Each operation is false when the native call failed.
  virtual bool Init(const std::string& objectName) = 0;
  virtual bool Login() = 0;
  virtual bool Logout() = 0;
  virtual bool VerifyToken() = 0;
  virtual bool GetCurrentAccessToken() = 0;
  virtual bool RefreshToken() = 0;
  virtual bool GetProfile() = 0;
  virtual void Dispose() = 0;
};

class AndroidKakaoTalkPluginHandler : public IKakaoTalkPluginHandler {
 public:
  bool Init(const std::string& objectName) override;
  bool Login() override;
  bool Logout() override;
  bool VerifyToken() override { return true; }
  bool GetCurrentAccessToken() override { return true; }
  bool RefreshToken() override { return true; }
  bool GetProfile() override;
  void Dispose() override {}
};

class WebViewKakaoTalkPluginHandler : public IKakaoTalkPluginHandler {
 public:
  bool Init(const std::string& objectName) override;
  bool Login() override;
  bool Logout() override;
  bool VerifyToken() override;
  bool GetCurrentAccessToken() override;
  bool RefreshToken() override;
  bool GetProfile() override;
  void Dispose() override;
};

class KakaoTalkPlugin : public Engine::ComponentBase<KakaoTalkPlugin>, public Engine::INativeMessageReceiver {
 public:
  using Action = std::function<void()>;
  using TextAction = std::function<void(const std::string&)>;

  std::string applicationKey;
  Action onLoginSuccess;
  Action onLogoutSuccess;
  TextAction onProfileReceived;
  TextAction onApiError;
  TextAction onAccessTokenReceived;
  TextAction onCredentialReceived;
  TextAction onVerifyResultReceived;

  IKakaoTalkPluginHandler* Handler() const { return _handler.get(); }
  bool IsInit() const { return _isInit; }

  // Once: names this object to the plug-in. The application key stays here.
  void Init();
  // Each forwards to the handler, and does nothing before Init.
  void Login();
  void Logout();
  void GetProfile();
  void VerifyToken();
  void GetCurrentAccessToken();
  void RefreshToken();

  // The plug-in's answers; each runs the callback of its meaning when set.
  virtual void OnMessageApiError(const std::string& message);
  virtual void OnMessageLoginSuccess(const std::string& message);
  virtual void OnMessageLogoutSuccess(const std::string& message);
  virtual void OnMessageProfileReceived(const std::string& message);
  virtual void OnMessageAccessTokenReceived(const std::string& message);
  virtual void OnMessageCredentialReceived(const std::string& message);
  virtual void OnMessageVerifyResultReceived(const std::string& message);

  void OnNativeMessage(const std::string& method, const std::string& argument) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<IKakaoTalkPluginHandler> _handler;
  bool _isInit = false;
};

}  // namespace Velmo::App
