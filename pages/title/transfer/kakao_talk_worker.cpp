/*
 * Runs one KakaoTalk sign-in as a wait that is polled. Create ties a worker to the plug-in on the
 * given object, and the plug-in's callbacks write their answers into the worker's fields.
 * KeepWaiting reads those fields at each step, starts the login and decides when the wait is over.
 * Once it has returned false it must not be called again: the plug-in is let go by then, and
 * another step would record kNoPlugin as the error.
 */
#include "pages/title/transfer/kakao_talk_worker.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace Velmo::Pages::Title {

std::shared_ptr<KakaoTalkWorker> KakaoTalkWorker::Create(Engine::GameObject* pluginObject,
                                                         const std::string& applicationKey) {
  auto worker = std::make_shared<KakaoTalkWorker>();
  App::KakaoTalkPlugin* plugin = nullptr;
  if (pluginObject != nullptr) {
    plugin = pluginObject->GetComponent<App::KakaoTalkPlugin>();
    if (plugin == nullptr) plugin = pluginObject->AddComponent<App::KakaoTalkPlugin>();
  }
  worker->innerPlugin = plugin;
  if (plugin != nullptr && !plugin->IsInit()) {
    plugin->applicationKey = applicationKey;
    plugin->Init();
    // The callbacks are stored in the plug-in, so they hold the worker weakly: an answer that
    // comes after the worker is gone is dropped.
    std::weak_ptr<KakaoTalkWorker> weak = worker;
    Engine::Handle<App::KakaoTalkPlugin> handle(plugin);
    plugin->onLoginSuccess = [weak, handle] {
      if (auto w = weak.lock()) w->isLogin = true;
      if (App::KakaoTalkPlugin* p = handle.get()) p->GetProfile();
    };
    plugin->onProfileReceived = [weak](const std::string& text) {
      if (auto w = weak.lock()) w->userId = text;
    };
    plugin->onApiError = [weak](const std::string& text) {
      if (auto w = weak.lock()) w->lastKakaoError = text;
    };
    // The identity token goes with the user id to the game server, which
    // checks it with the provider: the id alone proves nothing.
    plugin->onAccessTokenReceived = [weak](const std::string& text) {
      if (auto w = weak.lock()) w->idToken = text;
    };
    plugin->onLogoutSuccess = [] {};
  }
  if (Engine::Runtime::HasCurrent()) {
    // Without a runtime there is no clock, _timed stays false and the wait has no time limit.
    worker->_startedAt = Engine::Runtime::Current().time().realtimeSinceStartup;
    worker->_timed = true;
  }
  return worker;
}

bool KakaoTalkWorker::KeepWaiting() {
  App::KakaoTalkPlugin* plugin = innerPlugin.get();
  if (plugin == nullptr) {
    lastKakaoError = kNoPlugin;
    return false;
  }
  if (plugin->IsInit() && !startLogin) {
    plugin->Login();
    startLogin = true;
  }
  // Taken before the time check, so an answer that is already in wins over a timeout in the same
  // step. Started at 100 s, an unanswered wait fails at the first step past 160 s.
  const bool answered = (isLogin && !userId.empty()) || !lastKakaoError.empty();
  if (!answered && _timed && Engine::Runtime::Current().time().realtimeSinceStartup - _startedAt > kTimeOutSeconds)
    lastKakaoError = kNoAnswer;
  if (!answered && lastKakaoError.empty()) return true;
  StopWaiting();
  return false;
}

void KakaoTalkWorker::StopWaiting() {
  if (App::KakaoTalkPlugin* plugin = innerPlugin.get()) {
    if (Engine::Runtime::HasCurrent()) Engine::Runtime::Current().Destroy(plugin->gameObject());
  }
  innerPlugin = nullptr;
}

}  // namespace Velmo::Pages::Title
