// The platform's Twitter client: the OAuth 1.0a sign-in (a request token
// with a callback address, the access token in exchange for the verifier
// the callback brings) and signed calls of the REST interface with the
// access token. The tokens live in memory for the run; nothing of them, nor
// the consumer secret, is ever logged.
//
// OAuthTwitterClient signs with HMAC-SHA1 and speaks HTTPS through the
// project's HTTP client to the API address it is configured with (the
// build's Twitter settings; loopback in tests). Every call answers once,
// on a later frame: a call without an answer within kTimeOutSeconds of real
// time fails.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/net/http_client.h"

namespace Velmo::Engine {

class ITwitterClient {
 public:
  // Success flag and the response text (the error body on a refusal).
  using Answer = std::function<void(bool ok, const std::string& response)>;

  virtual ~ITwitterClient() = default;
  virtual void Init(std::string consumerKey, std::string consumerSecret) = 0;
  virtual void SetApiAddress(std::string address) = 0;
  virtual void RequestToken(const std::string& callbackUrl, Answer done) = 0;
  // The request token of the sign-in in progress ("" before one).
  virtual const std::string& RequestTokenValue() const = 0;
  virtual void AccessToken(const std::string& verifier, Answer done) = 0;
  virtual bool HasAccessToken() const = 0;
  virtual void ClearAccessToken() = 0;
  // A signed POST of `path` below "1.1/" (".json" added).
  virtual void Post(const std::string& path, const std::map<std::string, std::string>& params, Answer done) = 0;
};

class OAuthTwitterClient : public ITwitterClient, public std::enable_shared_from_this<OAuthTwitterClient> {
 public:
  static constexpr double kTimeOutSeconds = 30;

  // The run's client.
  static OAuthTwitterClient& Default();

  explicit OAuthTwitterClient(HttpClient* client = &HttpClient::Default());
  ~OAuthTwitterClient() override;
  OAuthTwitterClient(const OAuthTwitterClient&) = delete;
  OAuthTwitterClient& operator=(const OAuthTwitterClient&) = delete;

  void Init(std::string consumerKey, std::string consumerSecret) override;
  void SetApiAddress(std::string address) override { _api = std::move(address); }
  void RequestToken(const std::string& callbackUrl, Answer done) override;
  const std::string& RequestTokenValue() const override { return _requestToken; }
  void AccessToken(const std::string& verifier, Answer done) override;
  bool HasAccessToken() const override { return !_accessToken.empty(); }
  void ClearAccessToken() override;
  void Post(const std::string& path, const std::map<std::string, std::string>& params, Answer done) override;

  // The OAuth 1.0a signature (base64 of HMAC-SHA1) of a request. `params` holds the oauth_ and the
  // request's own parameters, unescaped.
  static std::string Signature(std::string_view method, std::string_view url,
                               const std::map<std::string, std::string>& params, std::string_view consumerSecret,
                               std::string_view tokenSecret);
  // "a=1&b=2" form pairs, unescaped.
  static std::map<std::string, std::string> ParseForm(std::string_view body);
  static std::string Escape(std::string_view text);

 private:
  struct Call;
  void Send(const std::string& url, std::map<std::string, std::string> oauth,
            const std::map<std::string, std::string>& params, const std::string& tokenSecret,
            std::function<void(bool, const std::string&)> done);
  void Poll();

  HttpClient* _client;
  std::string _api = "https://api.twitter.com/";
  std::string _consumerKey;
  std::string _consumerSecret;
  std::string _requestToken;
  std::string _requestSecret;
  std::string _accessToken;
  std::string _accessSecret;
  std::vector<std::unique_ptr<Call>> _calls;
  Runtime* _runtime = nullptr;
  Runtime::HookId _hook = 0;
};

}  // namespace Velmo::Engine
