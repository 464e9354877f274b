/*
 * Signs a named account in with one HTTP POST and reports the result through a callback. Login
 * sends the request and adds a frame hook; the hook runs Poll until the request ends or times out,
 * and Poll passes the outcome to Finish. A set _done marks a sign-in as running, so Finish has to
 * empty it before another can start.
 */
#include "engine/web/local_social_login.h"

#include <boost/describe.hpp>

#include "engine/json/record_mapper.h"

namespace Velmo::Engine {

namespace {

struct SignInPost {
  std::string account;
};
BOOST_DESCRIBE_STRUCT(SignInPost, (), (account))

struct SignInAnswer {
  std::string socialId;
  std::string idToken;
};
BOOST_DESCRIBE_STRUCT(SignInAnswer, (), (socialId, idToken))

SocialLoginResult Failure(std::string error) {
  SocialLoginResult result;
  result.outcome = SocialLoginResult::Outcome::Failed;
  result.error = std::move(error);
  return result;
}

}  // namespace

LocalSocialLogin::LocalSocialLogin(Origin origin, int provider, std::string account, HttpClient* client)
    : _origin(std::move(origin)), _provider(provider), _account(std::move(account)), _client(client) {}

LocalSocialLogin::~LocalSocialLogin() { StopPolling(); }

void LocalSocialLogin::Login(std::function<void(const SocialLoginResult&)> done) {
  if (!done) return;
  if (!Runtime::HasCurrent()) {
    // No frames, so no later moment to answer in.
    done(Failure("no frames run"));
    return;
  }
  if (_done) {
    Runtime::Current().CallAtEndOfFrame([done] { done(Failure("a sign-in is already running")); });
    return;
  }
  _done = std::move(done);
  const std::string origin = _origin ? _origin() : std::string();
  _request = _client->CreateRequest(origin + "/signin/" + std::to_string(_provider), "POST");
  _request->SetRequestHeader("Content-Type", "application/json");
  const std::string body = Json::Write(SignInPost{_account});
  _request->SetRequestBody(std::vector<std::uint8_t>(body.begin(), body.end()));
  _runtime = &Runtime::Current();
  _startedAt = _runtime->time().realtimeSinceStartup;
  // The hook and the deferred failure hold a weak pointer, so they neither keep the provider alive
  // nor reach it once it is gone.
  std::weak_ptr<LocalSocialLogin> self = weak_from_this();
  if (!_request->Start()) {
    const std::string error = _request->Error();
    // _done stays set until this runs, so another Login in the same frame still counts as a second
    // one.
    _runtime->CallAtEndOfFrame([self, error] {
      if (auto login = self.lock()) login->Finish(Failure(error));
    });
    return;
  }
  _hook = _runtime->AddFrameHook(FramePhase::Input, [self] {
    if (auto login = self.lock()) login->Poll();
  });
}

void LocalSocialLogin::Poll() {
  if (!_request) return;
  _client->Poll();
  if (!_request->IsDone()) {
    // The HTTP client has no time limit of its own: a silent server must
    // not keep the sign-in, and the page waiting on it, for ever.
    if (_runtime != nullptr && _runtime->time().realtimeSinceStartup - _startedAt > kTimeOutSeconds) {
      _request->Abort();
      StopPolling();
      Finish(Failure("the sign-in did not answer"));
    }
    return;
  }
  // Moved out so that _request is null from here on and a further Poll returns at its first test,
  // while the local pointer keeps the answer's bytes alive for the parsing below.
  const std::unique_ptr<HttpRequest> done = std::move(_request);
  StopPolling();
  if (done->HasNetworkError()) {
    Finish(Failure(done->Error()));
    return;
  }
  if (done->StatusCode() != 200) {
    Finish(Failure("sign-in refused (HTTP " + std::to_string(done->StatusCode()) + ")"));
    return;
  }
  const auto& bytes = done->Body();
  SignInAnswer answer;
  const Json::ReadResult read =
      Json::Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), answer);
  // Valid JSON is not enough: an answer that lacks either text fails here, so a Success result
  // carries both.
  if (!read.IsOk() || answer.socialId.empty() || answer.idToken.empty()) {
    Finish(Failure("malformed sign-in answer"));
    return;
  }
  SocialLoginResult result;
  result.outcome = SocialLoginResult::Outcome::Success;
  result.socialId = std::move(answer.socialId);
  result.idToken = std::move(answer.idToken);
  Finish(result);
}

void LocalSocialLogin::Finish(const SocialLoginResult& result) {
  _request.reset();
  // Emptied before the call, so the callback may start the next Login at once. The explicit
  // nullptr is needed because a moved-from std::function has no specified content.
  auto done = std::move(_done);
  _done = nullptr;
  if (done) done(result);
}

void LocalSocialLogin::StopPolling() {
  // A hook id means something just to the runtime that gave it, so the hook is removed when that
  // runtime is still the current one; otherwise the id is merely forgotten.
  if (_hook != 0 && _runtime != nullptr && Runtime::HasCurrent() && &Runtime::Current() == _runtime) {
    _runtime->RemoveFrameHook(_hook);
  }
  _hook = 0;
}

}  // namespace Velmo::Engine
