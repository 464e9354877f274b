// The Twitter bridge: hands the sign-in callback over to the platform's
// Twitter listener and builds the addresses of the Twitter API that the
// campaign's Twitter logic signs and sends. The app's consumer key and
// secret come from the build's settings record "TwitterSetting" (a built-in
// resource text, JSON {"_appConsumerKey", "_consumerSecret", "_apiHost"});
// none is written in the source, and neither is ever logged. The API
// address defaults to Twitter's own; a build (or a test) may name another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::App {

struct TwitterSetting {
  static constexpr const char* TwitterAppScheme = "lumirasns";
  std::string _appConsumerKey;
  std::string _consumerSecret;
  std::string _apiHost = "https://api.twitter.com/";

  const std::string& AppConsumerKey() const { return _appConsumerKey; }
  const std::string& ConsumerSecret() const { return _consumerSecret; }
  // Ends with "/".
  const std::string& ApiHost() const { return _apiHost; }
};

class Twitter {
 public:
  static constexpr const char* TWITTER_SETTING_NAME = "TwitterSetting";
  static constexpr const char* RETWEET_API = "statuses/retweet/";
  static constexpr const char* FOLLOW_API = "friendships/create.json?user_id=";
  static constexpr const char* LIKE_API = "favorites/create.json?id=";
  // The Twitter error codes its users treat as a reached limit.
  static const std::vector<int>& TweeterLimitReachedResponse();

  // The named scene object receives "OnFinishedLogin" with the callback.
  static void SetUpLoginHandler(const std::string& objectName);
  // Loaded once; an empty record when the build carries none.
  static const TwitterSetting& GetTwitterSetting();
  // "lumirasns://": the callback address of a request token.
  static std::string GetDeepLink();
  static std::string GetAuthenticateApiUrl(const std::string& requestToken);
  // The value of the callback's "oauth_verifier" query pair; nothing for an
  // empty address, one without a query, or one without that pair.
  static std::optional<std::string> GetOauthVerifier(std::string_view callbackUrl);
  // Whether the callback's "oauth_token" is the request token the sign-in
  // was started with: a callback of another sign-in is not taken.
  static bool IsCallbackOf(std::string_view callbackUrl, std::string_view requestToken);
  static std::string GetRetweetEndPoint(const std::string& tweetId);
  static std::string GetFollowEndPoint(const std::string& userId);
  static std::string GetLikeEndPoint(const std::string& statusId);

  static void ResetForTests();
};

}  // namespace Velmo::App
