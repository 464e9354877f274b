// The social sign-ins (Facebook, LINE, KakaoTalk, Apple) are the phone
// platform's; this is their place in the client. The link pages ask the
// provider of a transfer target to sign in and send what it gives: the
// provider's user id and its identity token, which every login-backed link
// call carries. Nothing is installed by default, so a target without a
// provider cannot be linked or taken over here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/endpoints/account_link/link_requests.h"
#include "player/store/user_data.h"

namespace Velmo::API {

struct SocialLoginResult {
  bool success = false;
  std::string socialId;
  std::string idToken;
};

class ISocialLogin {
 public:
  virtual ~ISocialLogin() = default;
  // Calls back once, on the main thread, with the outcome of the sign-in.
  virtual void Login(std::function<void(const SocialLoginResult&)> done) = 0;
  virtual void Logout() {}
};

class SocialLogins {
 public:
  // None removes the provider of that target.
  static void Install(Player::TransferTarget target, std::shared_ptr<ISocialLogin> provider);
  static ISocialLogin* Find(Player::TransferTarget target);
  static void Clear();

  // The post of a connect or transfer after a successful sign-in.
  static Link::SocialLoginPost PostFor(Player::TransferTarget target, const SocialLoginResult& result);
};

}  // namespace Velmo::API
