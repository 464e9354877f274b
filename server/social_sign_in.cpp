/*
 * Issues short-lived identity tokens for named accounts and later confirms that a token belongs to
 * a provider and social id. The HTTP route parses the body and hands it to Issue, which stores a
 * grant under the token; Verify looks that grant up. One mutex guards the grants.
 */
#include "server/social_sign_in.h"

#include "server/wire_crypto.h"

#include <httplib.h>
#include <boost/json.hpp>

#include <algorithm>

namespace Velmo::Server {

namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kMaxAccountLength = 32;

bool IsAccountName(const std::string& account) {
  if (account.empty() || account.size() > kMaxAccountLength) return false;
  // Plain ASCII ranges keep the accepted names independent of the locale.
  return std::all_of(account.begin(), account.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

}  // namespace

std::optional<SocialSignIn::Issued> SocialSignIn::Issue(std::int64_t provider, const std::string& account) {
  if (provider < 1 || provider > 4 || !IsAccountName(account)) return std::nullopt;
  std::optional<std::string> bytes = WireCrypto::RandomBytes(kTokenBytes);
  if (!bytes) return std::nullopt;
  Issued issued;
  // Stable per provider and name, like a provider's user id.
  issued.socialId = WireCrypto::Sha256Hex(std::to_string(provider) + ":" + account).substr(0, 20);
  // 32 random bytes become 44 Base64 characters, which also serve as the map key.
  issued.idToken = WireCrypto::Base64Encode(*bytes);
  // The steady clock keeps lifetimes right when the system time is changed.
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard<std::mutex> guard(mutex_);
  // Expired grants go first, so a live one is given up only when kMaxTokens of them remain.
  std::erase_if(grants_, [&](const auto& entry) { return entry.second.expires <= now; });
  if (grants_.size() >= kMaxTokens) {
    // Every grant gets the same lifetime, so the earliest expiry marks the one issued first.
    auto oldest = std::min_element(grants_.begin(), grants_.end(),
                                   [](const auto& a, const auto& b) { return a.second.expires < b.second.expires; });
    grants_.erase(oldest);
  }
  grants_[issued.idToken] = Grant{provider, issued.socialId, now + kTokenLifetime};
  return issued;
}

// Checking does not use the token up: it holds for repeated calls until it expires or is pushed
// out.
bool SocialSignIn::Verify(std::int64_t provider, const std::string& socialId, const std::string& idToken) const {
  if (idToken.empty() || socialId.empty()) return false;
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = grants_.find(idToken);
  if (it == grants_.end()) return false;
  const Grant& grant = it->second;
  // The expiry is tested here too, because old grants stay in the map until the next Issue.
  return grant.provider == provider && grant.socialId == socialId && grant.expires > std::chrono::steady_clock::now();
}

void SocialSignIn::RegisterRoute(httplib::Server& server) {
  // The pattern admits one digit, so stoi below can't fail; 0 and 5 to 9 reach Issue and are
  // refused there. The handler keeps `this`, so this object must outlive the server's use of the
  // route.
  server.Post(std::string(kRoot) + "/([0-9])", [this](const httplib::Request& req, httplib::Response& res) {
    boost::system::error_code ec;
    const boost::json::value body = boost::json::parse(req.body, ec);
    // A parse error, a body that is no object and a missing or non-text account all leave `issued`
    // empty and end in the 400 below.
    const boost::json::object* post = ec ? nullptr : body.if_object();
    const boost::json::value* account = post != nullptr ? post->if_contains("account") : nullptr;
    std::optional<Issued> issued;
    if (account != nullptr && account->is_string()) {
      issued = Issue(std::stoi(req.matches[1]), std::string(account->get_string()));
    }
    if (!issued) {
      res.status = 400;
      return;
    }
    res.set_content(
        boost::json::serialize(boost::json::object{{"socialId", issued->socialId}, {"idToken", issued->idToken}}),
        "application/json");
  });
}

}  // namespace Velmo::Server
