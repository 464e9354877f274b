// The sign-in of a development build: a named test account signs in at the
// local server's sign-in service (POST "<origin>/signin/<provider>" with
// {"account": NAME}), which answers the account's user id and an identity
// token the server's account-link endpoints accept. Every sign-in of the
// same name gives the same id, so an account linked on one install is found
// again on another. A sign-in without an answer within 30 s of real time
// fails. Never installed in a release build.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "engine/web/social_login.h"

namespace Velmo::Engine {

class LocalSocialLogin : public ISocialLogin, public std::enable_shared_from_this<LocalSocialLogin> {
 public:
  // The server's scheme, host and port, asked at each sign-in (the app's
  // server address can change with the settings file).
  using Origin = std::function<std::string()>;
  static constexpr double kTimeOutSeconds = 30;

  // `client` must outlive the provider (the app's default client does).
  LocalSocialLogin(Origin origin, int provider, std::string account, HttpClient* client = &HttpClient::Default());
  ~LocalSocialLogin() override;
  LocalSocialLogin(const LocalSocialLogin&) = delete;
  LocalSocialLogin& operator=(const LocalSocialLogin&) = delete;

  // A second sign-in while one runs fails at once: one answer per request.
  void Login(std::function<void(const SocialLoginResult&)> done) override;
  const std::string& Account() const { return _account; }

 private:
  void Poll();
  void Finish(const SocialLoginResult& result);
  void StopPolling();

  Origin _origin;
  int _provider;
  std::string _account;
  HttpClient* _client;
  std::unique_ptr<HttpRequest> _request;
  std::function<void(const SocialLoginResult&)> _done;
  Runtime* _runtime = nullptr;  // where the poll hook is
  double _startedAt = 0;        // real time
  Runtime::HookId _hook = 0;
};

}  // namespace Velmo::Engine
