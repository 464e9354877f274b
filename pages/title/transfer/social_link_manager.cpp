/*
 * Starts provider sign-ins and turns their differing answers into one success or error call. Start
 * is the common way in: KakaoTalk branches off to a coroutine that polls a KakaoTalkWorker, the
 * others go to the login registered for their target number. The coroutine shares one static
 * handle to the plug-in object, which the worker destroys when its wait ends.
 */
#include "pages/title/transfer/social_link_manager.h"

#include "app/social/kakao_talk_setting.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/game/main_thread_delegator.h"
#include "pages/title/transfer/kakao_talk_worker.h"

namespace Velmo::Pages::Title {

void SocialLinkManager::StartFacebook(Success onSuccess, Error onError) {
  Start(Player::TransferTarget::FACEBOOK, std::move(onSuccess), std::move(onError));
}

void SocialLinkManager::StartKakaoTalk(Success onSuccess, Error onError) {
  // The coroutine needs a running engine; without one the error is reported in place, before this
  // call returns.
  if (!Engine::Runtime::HasCurrent()) {
    if (onError) onError(kNoProvider);
    return;
  }
  Game::MainThreadDelegator::instance().StartRoutine(KakaoTalkSignIn(std::move(onSuccess), std::move(onError)));
}

Engine::Handle<Engine::GameObject>& SocialLinkManager::kakaoTalkPluginBase() {
  static Engine::Handle<Engine::GameObject> base;
  return base;
}

Engine::Routine SocialLinkManager::KakaoTalkSignIn(Success onSuccess, Error onError) {
  Engine::Handle<Engine::GameObject>& base = kakaoTalkPluginBase();
  // The worker of the last sign-in destroyed its object, so the handle is normally empty here and
  // a new object is made.
  if (!base.get() || base->name() != kKakaoTalkPluginObjectName) {
    Engine::GameObject* object = Engine::GameObject::Create(kKakaoTalkPluginObjectName);
    object->AddComponent<App::KakaoTalkPlugin>();
    base = object;
  }
  const std::shared_ptr<KakaoTalkWorker> worker =
      KakaoTalkWorker::Create(base.get(), App::KakaoTalkSetting::Instance().ApplicationKey());
  // The wait condition holds a bare pointer; the shared pointer in this coroutine's frame keeps
  // the worker alive for as long as the condition is polled.
  KakaoTalkWorker* const waiting = worker.get();
  const auto done = [waiting] { return !waiting->KeepWaiting(); };
  for (;;) {
    // Leaves the loop on the pass after a successful wait. Waiting again on a finished worker
    // would step it without its plug-in and turn the success into an error.
    if (worker->isLogin && !worker->userId.empty()) break;
    co_await Engine::WaitUntil(done);
    // An error text wins even when the user id came in as well.
    if (!worker->lastKakaoError.empty()) {
      if (onError) onError(worker->lastKakaoError);
      co_return;
    }
  }
  // The wait ends on login and user id alone, so the token may still be empty here; that is
  // reported as kUnknownError.
  if (!worker->Succeeded()) {
    if (onError) onError(kUnknownError);
    co_return;
  }
  Engine::SocialLoginResult result;
  result.outcome = Engine::SocialLoginResult::Outcome::Success;
  result.socialId = worker->userId;
  result.idToken = worker->idToken;
  if (onSuccess) onSuccess(result);
}

void SocialLinkManager::Start(Player::TransferTarget target, Success onSuccess, Error onError) {
  if (target == Player::TransferTarget::KAKAO_TALK) {
    StartKakaoTalk(std::move(onSuccess), std::move(onError));
    return;
  }
  auto finish = [onSuccess = std::move(onSuccess), onError = std::move(onError)](const Engine::SocialLoginResult& r) {
    using Outcome = Engine::SocialLoginResult::Outcome;
    if (r.outcome == Outcome::Cancelled) {
      if (onError) onError("");
    } else if (r.outcome == Outcome::Failed) {
      // A failure without text gets kUnknownError, so that an empty error keeps meaning a
      // cancelled login.
      if (onError) onError(r.error.empty() ? kUnknownError : r.error);
    } else if (r.socialId.empty() || r.idToken.empty()) {
      if (onError) onError(kUnknownError);
    } else if (onSuccess) {
      onSuccess(r);
    }
  };
  std::shared_ptr<Engine::ISocialLogin> login = Engine::SocialLogins::Find(static_cast<int>(target));
  if (login) {
    login->Login(std::move(finish));
    return;
  }
  // No provider: a failure all the same, answered later as a sign-in is.
  Engine::SocialLoginResult none;
  none.error = kNoProvider;
  if (Engine::Runtime::HasCurrent()) {
    // Put off to the end of the frame so that the caller's own code after Start runs before its
    // callback.
    Engine::Runtime::Current().CallAtEndOfFrame([finish = std::move(finish), none] { finish(none); });
  } else {
    finish(none);
  }
}

}  // namespace Velmo::Pages::Title
