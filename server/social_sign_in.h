// The local stand-in for the outside sign-in services (Facebook, LINE,
// KakaoTalk, Apple). A named test account signs in with
// POST "/signin/<provider number>" and the body {"account": NAME}; the
// answer {"socialId", "idToken"} gives the provider's user id of that
// account (the same for every sign-in of the name) and a fresh identity
// token. The account-link endpoints take a social id only together with a
// token this service issued for it and that has not yet run out, as a real
// game server checks a provider's token with the provider.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace Velmo::Server {

class SocialSignIn {
 public:
  static constexpr const char* kRoot = "/signin";
  static constexpr std::chrono::minutes kTokenLifetime{10};
  static constexpr std::size_t kMaxTokens = 1024;

  struct Issued {
    std::string socialId;
    std::string idToken;
  };

  // Nothing for a provider outside 1 to 4 or a name that is not 1 to 32
  // letters, digits, "-" or "_".
  std::optional<Issued> Issue(std::int64_t provider, const std::string& account);
  // True only for a token issued for exactly this provider and id, still
  // within its lifetime.
  bool Verify(std::int64_t provider, const std::string& socialId, const std::string& idToken) const;

  void RegisterRoute(httplib::Server& server);

 private:
  struct Grant {
    std::int64_t provider = 0;
    std::string socialId;
    std::chrono::steady_clock::time_point expires;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Grant> grants_;  // by token
};

}  // namespace Velmo::Server
