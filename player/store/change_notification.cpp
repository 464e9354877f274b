/*
 * Keeps handlers under their owner's address and runs them one by one from a copy of the list.
 */
#include "player/store/change_notification.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/console.h"

namespace Velmo::Player {

void ChangeNotification::Add(const void* owner, std::function<void()> handler) {
  // Removing first moves a re-added owner to the end, and an empty handler just unregisters it.
  Remove(owner);
  if (handler) handlers_.emplace_back(owner, std::move(handler));
}

void ChangeNotification::Remove(const void* owner) {
  std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
}

void ChangeNotification::Invoke() const {
  // A handler may add or remove handlers; this round runs those it started with.
  const auto handlers = handlers_;
  // A handler removed during the round still runs, so what it captures must outlive the round.
  for (const auto& [owner, handler] : handlers) {
    try {
      handler();
    } catch (const std::exception& e) {
      Engine::Console::Error(std::string("player state listener failed: ") + e.what());
    } catch (...) {
      Engine::Console::Error("player state listener failed");
    }
  }
}

}  // namespace Velmo::Player
