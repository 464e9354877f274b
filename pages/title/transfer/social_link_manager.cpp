#include "pages/title/transfer/social_link_manager.h"

#include "engine/core/runtime.h"

namespace Velmo::Pages::Title {

void SocialLinkManager::StartFacebook(Success onSuccess, Error onError) {
  Start(Player::TransferTarget::FACEBOOK, std::move(onSuccess), std::move(onError));
}

void SocialLinkManager::StartKakaoTalk(Success onSuccess, Error onError) {
  Start(Player::TransferTarget::KAKAO_TALK, std::move(onSuccess), std::move(onError));
}

void SocialLinkManager::Start(Player::TransferTarget target, Success onSuccess, Error onError) {
  auto finish = [onSuccess = std::move(onSuccess), onError = std::move(onError)](const Engine::SocialLoginResult& r) {
    using Outcome = Engine::SocialLoginResult::Outcome;
    if (r.outcome == Outcome::Cancelled) {
      if (onError) onError("");
    } else if (r.outcome == Outcome::Failed) {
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
    Engine::Runtime::Current().CallAtEndOfFrame([finish = std::move(finish), none] { finish(none); });
  } else {
    finish(none);
  }
}

}  // namespace Velmo::Pages::Title
