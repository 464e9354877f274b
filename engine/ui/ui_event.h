// A listener list of a widget (click, value changed, end edit). Listeners
// are added and removed by the id AddListener hands out; an invoke walks a
// copy, so a listener may add or remove listeners (its own included) while
// it runs, and those changes count from the next invoke.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Velmo::Engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> copy = listeners_;
    for (const Entry& e : copy)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace Velmo::Engine
