// KakaoTalkWorker: the wait of one KakaoTalk sign-in over the plug-in
// bridge (app/social/kakao_talk_plugin.h). Made for the plug-in object of
// the sign-in; a plug-in not yet initialised gets the application key, its
// Init and the worker's callbacks: a login success asks for the profile,
// the profile text is the user id, the access token the identity token the
// link requests send, an API error text the error. A plug-in already
// initialised (a sign-in that runs) keeps the callbacks it has.
//
// KeepWaiting is the step of each frame: it starts the login once the
// plug-in is initialised, and waits while no user id and no error is in. A sign-in with no answer within
// kTimeOutSeconds of real time fails. When the wait ends the plug-in's object is destroyed, so every sign-in gets a
// fresh one.
#pragma once

#include <memory>
#include <string>

#include "app/social/kakao_talk_plugin.h"
#include "engine/core/object.h"

namespace Velmo::Pages::Title {

class KakaoTalkWorker {
 public:
  static constexpr const char* kNoPlugin = "ineerPlugin == null";
  static constexpr const char* kNoAnswer = "the KakaoTalk sign-in did not answer";
  static constexpr double kTimeOutSeconds = 60;

  static std::shared_ptr<KakaoTalkWorker> Create(Engine::GameObject* pluginObject, const std::string& applicationKey);

  bool KeepWaiting();
  bool Succeeded() const { return isLogin && !userId.empty() && !idToken.empty(); }

  Engine::Handle<App::KakaoTalkPlugin> innerPlugin;
  bool isLogin = false;
  std::string userId;
  std::string idToken;
  std::string lastKakaoError;
  bool startLogin = false;

 private:
  void StopWaiting();

  double _startedAt = 0;
  bool _timed = false;
};

}  // namespace Velmo::Pages::Title
