/*
 * Reads the Twitter settings on first demand, keeps them in one static record, and builds API
 * addresses by joining its host, fixed paths and the caller's ids. Sign-in callbacks are examined
 * by splitting their query text. Nothing is percent-encoded or decoded on the way: ids go in, and
 * query values come out, exactly as written.
 */
#include "app/shell/twitter.h"

#include <boost/describe.hpp>

#include "engine/core/resources.h"
#include "engine/json/record_mapper.h"
#include "engine/web/twitter_login_listener.h"

namespace Velmo::App {

// Describes the members to the JSON reader by name, so renaming one also changes the key expected
// in the settings text.
BOOST_DESCRIBE_STRUCT(TwitterSetting, (), (_appConsumerKey, _consumerSecret, _apiHost))

namespace {

std::optional<TwitterSetting>& Loaded() {
  static std::optional<TwitterSetting> setting;
  return setting;
}

// The value of the query pair named `key`, if the address has one.
std::optional<std::string> QueryValue(std::string_view url, std::string_view key) {
  const std::size_t question = url.find('?');
  if (question == std::string_view::npos) return std::nullopt;
  std::string_view query = url.substr(question + 1);
  // Drops a fragment; without "#", find gives npos and the whole query stays.
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const std::size_t equals = pair.find('=');
    // For "?oauth_token=abc&oauth_verifier=xyz" and the key "oauth_verifier", the first pass skips
    // the token pair and the second returns "xyz". The first matching pair wins, and a pair
    // without "=" is passed over.
    if (equals != std::string_view::npos && pair.substr(0, equals) == key) return std::string(pair.substr(equals + 1));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<int>& Twitter::TweeterLimitReachedResponse() {
  static const std::vector<int> codes{88, 161, 185, 205, 420, 429};
  return codes;
}

void Twitter::SetUpLoginHandler(const std::string& objectName) {
  Engine::TwitterLoginListener::SetUpLoginHandler(objectName, Engine::TwitterLoginListener::kMethodName);
}

const TwitterSetting& Twitter::GetTwitterSetting() {
  std::optional<TwitterSetting>& setting = Loaded();
  if (!setting) {
    // Filled with defaults before the read, so a missing or unreadable text leaves those in place
    // and is not tried again on each call.
    setting.emplace();
    if (std::optional<std::string> text = Engine::Resources::LoadText(TWITTER_SETTING_NAME)) {
      // Read into a separate record so that a failed read cannot leave the held one half filled.
      TwitterSetting read;
      // An address that ends without "/" is taken as a folder.
      if (Engine::Json::Read(*text, read).IsOk()) {
        // The empty test must come first, since back() on an empty string is undefined.
        if (!read._apiHost.empty() && read._apiHost.back() != '/') read._apiHost += '/';
        setting = std::move(read);
      }
    }
  }
  return *setting;
}

std::string Twitter::GetDeepLink() { return std::string(TwitterSetting::TwitterAppScheme) + "://"; }

std::string Twitter::GetAuthenticateApiUrl(const std::string& requestToken) {
  return GetTwitterSetting().ApiHost() + "oauth/authenticate?oauth_token=" + requestToken;
}

std::optional<std::string> Twitter::GetOauthVerifier(std::string_view callbackUrl) {
  std::optional<std::string> verifier = QueryValue(callbackUrl, "oauth_verifier");
  // A pair with nothing after "=" counts as no verifier.
  if (verifier && verifier->empty()) return std::nullopt;
  return verifier;
}

bool Twitter::IsCallbackOf(std::string_view callbackUrl, std::string_view requestToken) {
  const std::optional<std::string> token = QueryValue(callbackUrl, "oauth_token");
  // An empty request token matches nothing; otherwise a callback with an empty "oauth_token="
  // would pass.
  return !requestToken.empty() && token && *token == requestToken;
}

std::string Twitter::GetRetweetEndPoint(const std::string& tweetId) { return RETWEET_API + tweetId; }

std::string Twitter::GetFollowEndPoint(const std::string& userId) {
  return GetTwitterSetting().ApiHost() + "1.1/" + FOLLOW_API + userId;
}

std::string Twitter::GetLikeEndPoint(const std::string& statusId) {
  return GetTwitterSetting().ApiHost() + "1.1/" + LIKE_API + statusId;
}

void Twitter::ResetForTests() {
  Loaded().reset();
  Engine::TwitterLoginListener::Reset();
}

}  // namespace Velmo::App
