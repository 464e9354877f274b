// SocialLinkManager: the sign-ins of the account-link popups, one per
// provider, over the platform's social logins (engine/web). Each sign-in
// ends in exactly one of its two actions: success with the provider's user
// id and identity token, or an error with the provider's text (empty for a
// cancelled Facebook login; "Unknown Error" for an answer without a token).
// Every provider answers a token, which the link calls carry, so the
// server never has to take a bare id.
//
// KakaoTalk signs in through the plug-in bridge: each sign-in makes the
// scene object "__KakaoTalkLoginPluginObj" with a KakaoTalkPlugin (when no
// live one is held), waits on a KakaoTalkWorker once a frame and reports
// the worker's user id and token, or its error text.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/web/social_login.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Title {

class SocialLinkManager {
 public:
  using Success = std::function<void(const Engine::SocialLoginResult& result)>;
  using Error = std::function<void(const std::string& error)>;

  static constexpr const char* kUnknownError = "Unknown Error";
  static constexpr const char* kNoProvider = "no sign-in of this provider on this device";

  static void StartFacebook(Success onSuccess, Error onError);
  static void StartKakaoTalk(Success onSuccess, Error onError);
  // Any provider by its transfer target (LINE and Apple as well).
  static void Start(Player::TransferTarget target, Success onSuccess, Error onError);

  static constexpr const char* kKakaoTalkPluginObjectName = "__KakaoTalkLoginPluginObj";
  // The scene object of the running or last KakaoTalk sign-in.
  static Engine::Handle<Engine::GameObject>& kakaoTalkPluginBase();

 private:
  static Engine::Routine KakaoTalkSignIn(Success onSuccess, Error onError);
};

}  // namespace Velmo::Pages::Title
