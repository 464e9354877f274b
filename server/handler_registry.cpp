/*
 * Keeps endpoints by path under one mutex; Find returns a copy, so a worker can run its handler
 * without the lock while Register replaces the entry.
 */
#include "server/handler_registry.h"

namespace Velmo::Server {

void HandlerRegistry::Register(std::string path, Handler handler, EndpointAccess access, HandlerAnswers answers) {
  if (access.needsSession || access.needsAuthorization) access.needsPlayer = true;
  std::lock_guard lock(mutex_);
  endpoints_[std::move(path)] = Endpoint{std::move(handler), access, answers};
}

std::optional<HandlerRegistry::Endpoint> HandlerRegistry::Find(std::string_view path) const {
  std::lock_guard lock(mutex_);
  // The map's transparent comparison finds the view without building a string.
  auto it = endpoints_.find(path);
  if (it == endpoints_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> HandlerRegistry::Paths() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  // The map yields its paths in sorted order.
  for (const auto& [path, endpoint] : endpoints_) paths.push_back(path);
  return paths;
}

}  // namespace Velmo::Server
