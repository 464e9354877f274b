// The local stand-in for the Twitter service: the OAuth 1.0a sign-in
// (request token, the authenticate page that sends the browser back to the
// app's callback with the verifier, access token) and the signed retweet
// call, below "/twitter/" of the game server. Every call's signature is
// checked with the consumer secret and the token's secret, its timestamp
// must be recent and its nonce new. A tweet retweeted once answers error
// 327 on the next retweet; a rate limit switch answers 429 with code 88.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace Velmo::Server {

class SocialTwitter {
 public:
  static constexpr const char* kRoot = "/twitter/";
  // The consumer the local service knows; a build's Twitter settings name
  // it to sign in here.
  static constexpr const char* kConsumerKey = "velmo-local-consumer";
  static constexpr const char* kConsumerSecret = "velmo-local-consumer-secret";
  static constexpr std::chrono::seconds kTimestampWindow{300};
  static constexpr std::size_t kMaxTokens = 256;
  static constexpr std::size_t kMaxNonces = 4096;

  // `scheme` is the game server's ("https" or "http"), for the address the
  // client signed.
  void RegisterRoute(httplib::Server& server, std::string scheme);

  // Test switches and records.
  void SetRateLimited(bool limited);
  // "POST /twitter/1.1/statuses/retweet/7.json 200", in order.
  std::vector<std::string> Calls() const;
  // The verifier that the authenticate page gives for a request token
  // ("" when there is none): a test plays the player's approval with it.
  std::string VerifierOf(const std::string& requestToken) const;

 private:
  struct RequestToken {
    std::string secret;
    std::string callback;
    std::string verifier;
  };
  // The request's OAuth pairs when its signature holds with `tokenSecret`
  // of its token (looked up by `secretOf`), else none.
  bool Verify(const httplib::Request& req, const std::string& tokenSecret, std::map<std::string, std::string>& oauth);
  void Record(const httplib::Request& req, int status);
  std::string Fresh(const char* prefix);

  mutable std::mutex mutex_;
  std::string scheme_ = "https";
  std::map<std::string, RequestToken> requestTokens_;
  std::map<std::string, std::string> accessTokens_;  // token -> secret
  std::set<std::string> retweeted_;
  std::set<std::string> nonces_;
  std::deque<std::string> nonceOrder_;
  std::vector<std::string> calls_;
  bool rateLimited_ = false;
  std::uint64_t counter_ = 0;
};

}  // namespace Velmo::Server
