/*
 * Plays the OAuth 1.0a exchange over HTTP routes: a signed call gets a request token, the
 * authenticate page redirects with its verifier, and a second signed call trades both for an
 * access token that signs retweets. Each signed route looks up the token's secret, if it has one,
 * and passes it to Verify, which rebuilds the signature and uses up the nonce. One non-recursive
 * mutex guards the tokens, nonces, retweets and call list, so handlers release it before they call
 * Verify or Record.
 */
#include "server/social_twitter.h"

#include <httplib.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cstdio>

#include "server/wire_crypto.h"

namespace Velmo::Server {

namespace {

// RFC 3986 percent-encoding: every byte but the unreserved characters.
std::string Escape(std::string_view text) {
  std::string out;
  // Read as unsigned, so a byte above 127 prints as two hex digits instead of a sign-extended
  // number.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      // The digits must be upper case, since the result is part of the signed text: a space gives
      // "%20" and "/" gives "%2F".
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// A "+" is a space in a form body only; in a header it is itself.
std::string Unescape(std::string_view text, bool plusIsSpace = true) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text; an incomplete or malformed escape such as "%4" or
    // "%zz" is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i] == '+' && plusIsSpace ? ' ' : text[i];
    }
  }
  return out;
}

// The quoted pairs of an "OAuth ..." header.
std::map<std::string, std::string> OAuthPairs(std::string_view header) {
  std::map<std::string, std::string> out;
  if (!header.starts_with("OAuth ")) return out;
  header.remove_prefix(6);
  while (!header.empty()) {
    // Splitting at each comma works because a comma inside a value arrives escaped as "%2C";
    // values are unescaped only after the split.
    const std::size_t comma = header.find(',');
    std::string_view pair = header.substr(0, comma);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos) {
      std::string_view value = pair.substr(equals + 1);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      // A name given twice keeps its last value. The pair oauth_nonce="a%2Bb" is stored as "a+b".
      out[Unescape(pair.substr(0, equals), false)] = Unescape(value, false);
    }
    if (comma == std::string_view::npos) break;
    header.remove_prefix(comma + 1);
  }
  return out;
}

std::string ErrorBody(int code, const char* message) {
  return boost::json::serialize(
      boost::json::object{{"errors", boost::json::array{boost::json::object{{"code", code}, {"message", message}}}}});
}

}  // namespace

void SocialTwitter::SetRateLimited(bool limited) {
  std::lock_guard<std::mutex> guard(mutex_);
  rateLimited_ = limited;
}

std::vector<std::string> SocialTwitter::Calls() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return calls_;
}

std::string SocialTwitter::VerifierOf(const std::string& requestToken) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = requestTokens_.find(requestToken);
  return it == requestTokens_.end() ? std::string() : it->second.verifier;
}

// Takes the mutex itself, so the caller must not hold it.
void SocialTwitter::Record(const httplib::Request& req, int status) {
  std::lock_guard<std::mutex> guard(mutex_);
  calls_.push_back(req.method + " " + req.path + " " + std::to_string(status));
}

std::string SocialTwitter::Fresh(const char* prefix) {
  const std::optional<std::string> random = WireCrypto::RandomAlphanumeric(24);
  // When no random text can be had, a running counter still keeps the names distinct.
  return std::string(prefix) + (random ? *random : std::to_string(++counter_));
}

// Fills `oauth` before any check, so after false it holds unconfirmed pairs. Takes the mutex near
// the end, so the caller must not hold it.
bool SocialTwitter::Verify(const httplib::Request& req, const std::string& tokenSecret,
                           std::map<std::string, std::string>& oauth) {
  oauth = OAuthPairs(req.get_header_value("Authorization"));
  const auto signature = oauth.find("oauth_signature");
  // Indexing adds an empty entry for a missing name, but each name indexed in this method must
  // then pass a check that an empty value fails. No such entry therefore reaches the signature
  // base. The `signature` iterator stays valid, as map inserts don't move entries.
  if (signature == oauth.end() || oauth["oauth_consumer_key"] != kConsumerKey ||
      oauth["oauth_signature_method"] != "HMAC-SHA1" || oauth["oauth_version"] != "1.0")
    return false;
  // A recent timestamp and a nonce not seen before.
  long long stamp = 0;
  try {
    // stoll throws for a missing or non-numeric stamp and for one out of range; all of these are
    // refused.
    stamp = std::stoll(oauth["oauth_timestamp"]);
  } catch (const std::exception&) {
    return false;
  }
  const long long now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The window counts both ways: a stamp up to 300 seconds behind or ahead of this clock passes.
  if (std::llabs(now - stamp) > kTimestampWindow.count() || oauth["oauth_nonce"].empty()) return false;

  // The signature base: the method, the address and every parameter of the
  // header and the form body, escaped and sorted.
  std::vector<std::pair<std::string, std::string>> pairs;
  // The signature can't cover itself, so it is left out. Names and values are escaped before the
  // sort, because the order is that of the escaped text.
  for (const auto& [key, value] : oauth)
    if (key != "oauth_signature") pairs.emplace_back(Escape(key), Escape(value));
  for (const auto& [key, value] : req.params) pairs.emplace_back(Escape(key), Escape(value));
  std::sort(pairs.begin(), pairs.end());
  std::string joined;
  // With a=1 and b=2 this gives "a=1&b=2". Escaping it again for the base turns that into
  // "a%3D1%26b%3D2", and a space in a value, already "%20", into "%2520".
  for (const auto& [key, value] : pairs) joined += (joined.empty() ? "" : "&") + key + "=" + value;
  // Must match the address the client signed, character for character; the Host header brings the
  // port along when there is one.
  const std::string url = scheme_ + "://" + req.get_header_value("Host") + req.path;
  const std::string base = req.method + "&" + Escape(url) + "&" + Escape(joined);
  // The key keeps its "&" even when there is no token secret yet, as for the request-token call.
  const std::string expected =
      WireCrypto::Base64Encode(WireCrypto::HmacSha1(Escape(kConsumerSecret) + "&" + Escape(tokenSecret), base));
  // The comparison takes the same time wherever the texts differ.
  if (!WireCrypto::ConstantTimeEquals(expected, signature->second)) return false;

  std::lock_guard<std::mutex> guard(mutex_);
  // Done after the signature check, so a call with a wrong signature uses up no nonce. The insert
  // reports false for a nonce already held.
  if (!nonces_.insert(oauth["oauth_nonce"]).second) return false;
  nonceOrder_.push_back(oauth["oauth_nonce"]);
  // The deque remembers the arrival order that the set lacks; both hold the same nonces, and
  // beyond 4096 the oldest leaves both.
  if (nonceOrder_.size() > kMaxNonces) {
    nonces_.erase(nonceOrder_.front());
    nonceOrder_.pop_front();
  }
  return true;
}

void SocialTwitter::RegisterRoute(httplib::Server& server, std::string scheme) {
  // Verify reads this without the lock, so it has to be set before requests come in.
  scheme_ = std::move(scheme);
  const std::string root = kRoot;

  server.Post(root + "oauth/request_token", [this](const httplib::Request& req, httplib::Response& res) {
    std::map<std::string, std::string> oauth;
    // No token exists yet, hence the empty secret. Verify runs first because it fills the pairs
    // from which the callback is read.
    if (!Verify(req, "", oauth) || oauth["oauth_callback"].empty()) {
      res.status = 401;
      Record(req, res.status);
      return;
    }
    RequestToken token{Fresh("rs-"), oauth["oauth_callback"], Fresh("v-")};
    const std::string name = Fresh("rt-");
    {
      std::lock_guard<std::mutex> guard(mutex_);
      // At the limit the entry first in key order makes room, which keeps the map within
      // kMaxTokens.
      if (requestTokens_.size() >= kMaxTokens) requestTokens_.erase(requestTokens_.begin());
      requestTokens_[name] = token;
    }
    res.set_content("oauth_token=" + name + "&oauth_token_secret=" + token.secret + "&oauth_callback_confirmed=true",
                    "application/x-www-form-urlencoded");
    Record(req, 200);
  });

  // The page the browser shows; the player approves at once and is sent
  // back to the app's callback address.
  server.Get(root + "oauth/authenticate", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.get_param_value("oauth_token");
    // Held to the end of the handler, since `it` points into the map. The request token stays, so
    // opening the page again gives the same verifier.
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = requestTokens_.find(name);
    if (it == requestTokens_.end()) {
      res.status = 404;
      return;
    }
    res.status = 302;
    res.set_header("Location", it->second.callback + "?oauth_token=" + Escape(name) +
                                   "&oauth_verifier=" + Escape(it->second.verifier));
  });

  server.Post(root + "oauth/access_token", [this](const httplib::Request& req, httplib::Response& res) {
    // Read before anything is verified, because this name leads to the secret the signature is
    // checked with.
    const std::string name = OAuthPairs(req.get_header_value("Authorization"))["oauth_token"];
    RequestToken token;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      auto it = requestTokens_.find(name);
      if (it != requestTokens_.end()) token = it->second;
    }
    std::map<std::string, std::string> oauth;
    // An unknown token leaves the secret empty and is refused here; issued secrets are never
    // empty, as they start with "rs-". The verifier is compared only once the signature holds.
    if (token.secret.empty() || !Verify(req, token.secret, oauth) ||
        !WireCrypto::ConstantTimeEquals(oauth["oauth_verifier"], token.verifier)) {
      res.status = 401;
      Record(req, res.status);
      return;
    }
    const std::string access = Fresh("at-");
    const std::string secret = Fresh("as-");
    {
      std::lock_guard<std::mutex> guard(mutex_);
      // A request token is good for one exchange; after a refused attempt it stays and can be
      // tried again.
      requestTokens_.erase(name);
      if (accessTokens_.size() >= kMaxTokens) accessTokens_.erase(accessTokens_.begin());
      accessTokens_[access] = secret;
    }
    res.set_content("oauth_token=" + access + "&oauth_token_secret=" + secret + "&user_id=1&screen_name=velmo_tester",
                    "application/x-www-form-urlencoded");
    Record(req, 200);
  });

  server.Post(
      root + R"(1\.1/statuses/retweet/([0-9]+)\.json)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = OAuthPairs(req.get_header_value("Authorization"))["oauth_token"];
        std::string secret;
        {
          std::lock_guard<std::mutex> guard(mutex_);
          auto it = accessTokens_.find(name);
          if (it != accessTokens_.end()) secret = it->second;
        }
        std::map<std::string, std::string> oauth;
        if (secret.empty() || !Verify(req, secret, oauth)) {
          res.status = 401;
          res.set_content(ErrorBody(32, "Could not authenticate you."), "application/json");
        } else {
          std::lock_guard<std::mutex> guard(mutex_);
          const std::string tweet = req.matches[1];
          // Tested before the insert, so a rate-limited call does not mark the tweet as retweeted
          // and a later try can succeed.
          if (rateLimited_) {
            res.status = 429;
            res.set_content(ErrorBody(88, "Rate limit exceeded"), "application/json");
          } else if (!retweeted_.insert(tweet).second) {
            res.status = 403;
            res.set_content(ErrorBody(327, "You have already retweeted this Tweet."), "application/json");
          } else {
            res.status = 200;
            // The retweet's id is the tweet's with a 9 in front: tweet 7 answers "97".
            res.set_content(boost::json::serialize(boost::json::object{{"id_str", "9" + tweet}, {"retweeted", true}}),
                            "application/json");
          }
        }
        // Stands after the block that holds the lock, because Record locks the same mutex.
        Record(req, res.status);
      });
}

}  // namespace Velmo::Server
