/*
 * Signs requests to Twitter with OAuth 1.0 and HMAC-SHA1 and reports their results through
 * callbacks. The steps build on one another: Init stores the consumer pair, RequestToken gets a
 * temporary token, AccessToken trades it and a verifier for the access token, and Post needs that
 * one. They go through Send, which builds the header, starts the request and queues it in _calls.
 * A frame hook runs Poll while calls are pending; Poll collects the ended ones and then runs their
 * callbacks.
 */
#include "engine/web/twitter_client.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "engine/crypto/base64.h"
#include "engine/crypto/hmac.h"
#include "engine/crypto/random.h"
#include "engine/web/system_opener.h"

namespace Velmo::Engine {

// One request under way with its callback. It is held by unique_ptr, so Poll can move it from
// _calls to its own list while the object itself stays in place.
struct OAuthTwitterClient::Call {
  std::unique_ptr<HttpRequest> request;
  std::function<void(bool, const std::string&)> done;
  double startedAt = 0;
};

namespace {

std::string Nonce() {
  std::array<std::uint8_t, 16> bytes{};
  if (!FillRandom(bytes)) {
    // Only unique per request, not secret: the clock does.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // The shifts run 0, 8, up to 56 and then start again, so the low eight bytes of the clock
    // count fill the array twice. A shift of 64 or more would be undefined.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(now >> (i % 8 * 8));
  }
  std::string out;
  for (std::uint8_t b : bytes) {
    // Room for two digits and the zero that snprintf ends with. The byte 10 gives "0a", so 16
    // bytes make 32 characters.
    std::array<char, 3> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x", b);
    out += hex.data();
  }
  return out;
}

int FromHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes form encoding: "%41" gives 4 * 16 + 1 = 65, which is "A", and "+" gives a space. A "%"
// without two hex digits behind it is kept as it stands.
std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = FromHex(text[i + 1]);
      const int lo = FromHex(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i] == '+' ? ' ' : text[i];
  }
  return out;
}

// Uses the same Escape as Signature, because the server computes the signature again from the
// parameters it receives.
std::string Form(const std::map<std::string, std::string>& params) {
  std::string out;
  for (const auto& [key, value] : params) {
    if (!out.empty()) out += '&';
    out += OAuthTwitterClient::Escape(key) + "=" + OAuthTwitterClient::Escape(value);
  }
  return out;
}

}  // namespace

OAuthTwitterClient& OAuthTwitterClient::Default() {
  // Owned by a shared_ptr because Send relies on weak_from_this: without a shared owner the weak
  // pointer would be empty and the frame hook would not poll.
  static const std::shared_ptr<OAuthTwitterClient> client = std::make_shared<OAuthTwitterClient>();
  return *client;
}

OAuthTwitterClient::OAuthTwitterClient(HttpClient* client) : _client(client) {}

OAuthTwitterClient::~OAuthTwitterClient() {
  // The hook id is valid just for the runtime that gave it, which may have been replaced since.
  if (_hook != 0 && _runtime != nullptr && Runtime::HasCurrent() && &Runtime::Current() == _runtime)
    _runtime->RemoveFrameHook(_hook);
}

std::string OAuthTwitterClient::Escape(std::string_view text) { return UriEscape::EscapeDataString(text); }

std::string OAuthTwitterClient::Signature(std::string_view method, std::string_view url,
                                          const std::map<std::string, std::string>& params,
                                          std::string_view consumerSecret, std::string_view tokenSecret) {
  // The pairs escaped first, then sorted by escaped key and value.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [key, value] : params)
    if (key != "oauth_signature") pairs.emplace_back(Escape(key), Escape(value));
  // The map's order is that of the raw keys, and escaping can change it: "aZ" sorts before "a[",
  // but "a%5B" sorts before "aZ".
  std::sort(pairs.begin(), pairs.end());
  std::string joined;
  for (const auto& [key, value] : pairs) {
    if (!joined.empty()) joined += '&';
    joined += key + "=" + value;
  }
  // The joined pairs are escaped a second time here, as OAuth requires: a value "x y" under the
  // key "a" is first "a=x%20y" and then "a%3Dx%2520y".
  const std::string base = std::string(method) + "&" + Escape(url) + "&" + Escape(joined);
  // The "&" stays even when the token secret is empty, as it is for RequestToken.
  const std::string key = Escape(consumerSecret) + "&" + Escape(tokenSecret);
  const HmacSha1Digest digest = HmacSha1(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()),
                                         std::span(reinterpret_cast<const std::uint8_t*>(base.data()), base.size()));
  return Base64Encode(digest);
}

// Splits at "&" and then at the first "=": "a=1&b&c=x=y" gives a = "1" and c = "x=y", and "b" is
// left out for lack of a "=". Of a repeated key the last value stays.
std::map<std::string, std::string> OAuthTwitterClient::ParseForm(std::string_view body) {
  std::map<std::string, std::string> out;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos) out[Unescape(pair.substr(0, equals))] = Unescape(pair.substr(equals + 1));
    if (amp == std::string_view::npos) break;
    body.remove_prefix(amp + 1);
  }
  return out;
}

void OAuthTwitterClient::Init(std::string consumerKey, std::string consumerSecret) {
  _consumerKey = std::move(consumerKey);
  _consumerSecret = std::move(consumerSecret);
}

void OAuthTwitterClient::RequestToken(const std::string& callbackUrl, Answer done) {
  // Cleared before the request goes out, so a failed one leaves no older token behind for
  // AccessToken to use.
  _requestToken.clear();
  _requestSecret.clear();
  std::weak_ptr<OAuthTwitterClient> self = weak_from_this();
  Send(_api + "oauth/request_token", {{"oauth_callback", callbackUrl}}, {}, "",
       [self, done](bool ok, const std::string& body) {
         // Holds the client while the answer is stored. If it is already gone, ok turns false and
         // the caller is still told.
         auto client = self.lock();
         std::map<std::string, std::string> answer = ParseForm(body);
         ok = ok && client && !answer["oauth_token"].empty() && answer["oauth_callback_confirmed"] == "true";
         if (ok) {
           client->_requestToken = answer["oauth_token"];
           client->_requestSecret = answer["oauth_token_secret"];
         }
         if (done) done(ok, ok ? std::string() : body);
       });
}

void OAuthTwitterClient::AccessToken(const std::string& verifier, Answer done) {
  std::weak_ptr<OAuthTwitterClient> self = weak_from_this();
  // Signed with the secret of the request token, so RequestToken must have succeeded before this.
  Send(_api + "oauth/access_token", {{"oauth_token", _requestToken}, {"oauth_verifier", verifier}}, {}, _requestSecret,
       [self, done](bool ok, const std::string& body) {
         auto client = self.lock();
         std::map<std::string, std::string> answer = ParseForm(body);
         ok = ok && client && !answer["oauth_token"].empty();
         if (ok) {
           client->_accessToken = answer["oauth_token"];
           client->_accessSecret = answer["oauth_token_secret"];
           // The request token is spent.
           client->_requestToken.clear();
           client->_requestSecret.clear();
         }
         if (done) done(ok, ok ? std::string() : body);
       });
}

void OAuthTwitterClient::ClearAccessToken() {
  _accessToken.clear();
  _accessSecret.clear();
}

void OAuthTwitterClient::Post(const std::string& path, const std::map<std::string, std::string>& params, Answer done) {
  // Without a token no request is made. The refusal comes at the end of the frame, not inside
  // Post, with a JSON error as its body.
  if (!HasAccessToken()) {
    if (done && Runtime::HasCurrent())
      Runtime::Current().CallAtEndOfFrame([done] { done(false, R"({"errors":[{"code":89,"message":"no token"}]})"); });
    return;
  }
  Send(_api + "1.1/" + path + ".json", {{"oauth_token", _accessToken}}, params, _accessSecret, std::move(done));
}

void OAuthTwitterClient::Send(const std::string& url, std::map<std::string, std::string> oauth,
                              const std::map<std::string, std::string>& params, const std::string& tokenSecret,
                              std::function<void(bool, const std::string&)> done) {
  // With no frames running nothing would poll the request, so the failure is reported inside this
  // call.
  if (!Runtime::HasCurrent()) {
    if (done) done(false, "");
    return;
  }
  oauth["oauth_consumer_key"] = _consumerKey;
  oauth["oauth_nonce"] = Nonce();
  oauth["oauth_signature_method"] = "HMAC-SHA1";
  oauth["oauth_timestamp"] = std::to_string(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  oauth["oauth_version"] = "1.0";
  // The signature covers the form parameters and the oauth ones together, while the header below
  // carries just the oauth ones and the body just the form. oauth_signature joins afterwards, as
  // it cannot be part of its own input.
  std::map<std::string, std::string> all = params;
  all.insert(oauth.begin(), oauth.end());
  oauth["oauth_signature"] = Signature("POST", url, all, _consumerSecret, tokenSecret);
  std::string header = "OAuth ";
  for (const auto& [key, value] : oauth) {
    // "OAuth " is 6 characters long, so the first pair gets no comma before it.
    if (header.size() > 6) header += ", ";
    header += Escape(key) + "=\"" + Escape(value) + "\"";
  }

  auto call = std::make_unique<Call>();
  call->request = _client->CreateRequest(url, "POST");
  call->request->SetRequestHeader("Authorization", header);
  call->request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  const std::string body = Form(params);
  call->request->SetRequestBody(std::vector<std::uint8_t>(body.begin(), body.end()));
  call->done = std::move(done);
  Runtime* current = &Runtime::Current();
  if (_runtime != current) {
    // A new run of frames: the old one took its hook and its calls along.
    _hook = 0;
    _calls.clear();
    _runtime = current;
  }
  call->startedAt = _runtime->time().realtimeSinceStartup;
  // A request that cannot start is answered by the poll, a frame later.
  call->request->Start();
  _calls.push_back(std::move(call));
  if (_hook == 0) {
    std::weak_ptr<OAuthTwitterClient> self = weak_from_this();
    _hook = _runtime->AddFrameHook(FramePhase::Input, [self] {
      if (auto client = self.lock()) client->Poll();
    });
  }
}

void OAuthTwitterClient::Poll() {
  _client->Poll();
  const double now = _runtime ? _runtime->time().realtimeSinceStartup : 0;
  std::vector<std::unique_ptr<Call>> ended;
  for (auto it = _calls.begin(); it != _calls.end();) {
    Call& call = **it;
    // An aborted call passes the next test at once, so a timeout is answered in this same poll.
    if (!call.request->IsDone() && now - call.startedAt > kTimeOutSeconds) call.request->Abort();
    if (call.request->IsDone() || call.request->IsAborted()) {
      ended.push_back(std::move(*it));
      it = _calls.erase(it);
    } else {
      ++it;
    }
  }
  // Must come before the callbacks: one that calls Send then finds _hook at 0 and adds a new hook.
  // Removed after them, the hook would be gone while the new call still waits.
  if (_calls.empty() && _hook != 0 && _runtime) {
    _runtime->RemoveFrameHook(_hook);
    _hook = 0;
  }
  // Answers last: one may start the next call.
  for (auto& call : ended) {
    const HttpRequest& r = *call->request;
    const auto& bytes = r.Body();
    const std::string body(bytes.begin(), bytes.end());
    // Any status but 200 counts as a failure, yet the body is handed on, so the caller can read
    // the server's error text.
    const bool ok = !r.IsAborted() && !r.HasNetworkError() && r.StatusCode() == 200;
    if (call->done) call->done(ok, body);
  }
}

}  // namespace Velmo::Engine
