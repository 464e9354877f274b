// The platform's social sign-ins (Facebook Login, LINE Login, KakaoTalk,
// Sign in with Apple) as the app reaches them: one provider per provider
// number (the app's transfer targets 1 to 4). A provider signs the player
// in and answers the provider's user id with an identity token that the
// game server checks with the provider; an id alone proves nothing.
//
// This host has no outside sign-in service. A development build's start-up
// installs the local provider (engine/web/local_social_login.h) for each
// number; a release build installs none, so a sign-in there fails.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Velmo::Engine {

struct SocialLoginResult {
  enum class Outcome { Success, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  std::string socialId;
  std::string idToken;
  std::string error;  // the provider's text of a failure (empty when cancelled)

  bool Succeeded() const { return outcome == Outcome::Success; }
};

class ISocialLogin {
 public:
  virtual ~ISocialLogin() = default;
  // Calls back exactly once, on the main thread and never inside this call,
  // with the outcome of the sign-in.
  virtual void Login(std::function<void(const SocialLoginResult&)> done) = 0;
};

class SocialLogins {
 public:
  // An empty provider removes the one of that number.
  static void Install(int provider, std::shared_ptr<ISocialLogin> login);
  static std::shared_ptr<ISocialLogin> Find(int provider);
  static void Clear();
};

}  // namespace Velmo::Engine
