/*
 * Keeps at most one sign-in provider per transfer target in a map shared by the whole process, and
 * turns a sign-in result into the post of a link call.
 */
#include "net/endpoints/account_link/social_login.h"

#include <map>
#include <utility>

namespace Velmo::API {

namespace {

std::map<Player::TransferTarget, std::shared_ptr<ISocialLogin>>& Providers() {
  static std::map<Player::TransferTarget, std::shared_ptr<ISocialLogin>> providers;
  return providers;
}

}  // namespace

void SocialLogins::Install(Player::TransferTarget target, std::shared_ptr<ISocialLogin> provider) {
  if (provider) {
    Providers()[target] = std::move(provider);
  } else {
    Providers().erase(target);
  }
}

// The pointer is borrowed from the map's shared_ptr: replacing, removing or clearing that target
// can destroy the provider, so look it up again instead of keeping it.
ISocialLogin* SocialLogins::Find(Player::TransferTarget target) {
  auto it = Providers().find(target);
  return it == Providers().end() ? nullptr : it->second.get();
}

void SocialLogins::Clear() { Providers().clear(); }

Link::SocialLoginPost SocialLogins::PostFor(Player::TransferTarget target, const SocialLoginResult& result) {
  Link::SocialLoginPost post;
  post.type = static_cast<std::int32_t>(target);
  post.socialId = result.socialId;
  post.idToken = result.idToken;
  return post;
}

}  // namespace Velmo::API
