/*
 * Keeps one process-wide table from provider number to sign-in object. Installing under a number
 * in use replaces its entry, and Find returns a shared pointer, so a caller's provider outlives
 * its removal from the table.
 */
#include "engine/web/social_login.h"

#include <map>
#include <utility>

namespace Velmo::Engine {

namespace {

std::map<int, std::shared_ptr<ISocialLogin>>& Providers() {
  static std::map<int, std::shared_ptr<ISocialLogin>> providers;
  return providers;
}

}  // namespace

void SocialLogins::Install(int provider, std::shared_ptr<ISocialLogin> login) {
  if (login) {
    Providers()[provider] = std::move(login);
  } else {
    Providers().erase(provider);
  }
}

std::shared_ptr<ISocialLogin> SocialLogins::Find(int provider) {
  auto it = Providers().find(provider);
  return it == Providers().end() ? nullptr : it->second;
}

void SocialLogins::Clear() { Providers().clear(); }

}  // namespace Velmo::Engine
