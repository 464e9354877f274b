// The store's change notification: one action that listeners add their
// handler to and take it away from, keyed by the listener so that adding a
// handler twice keeps one. Handlers run in the order they were added; one
// that throws is reported and the others still run.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Velmo::Player {

class ChangeNotification {
 public:
  void Add(const void* owner, std::function<void()> handler);
  void Remove(const void* owner);
  bool HasHandler() const { return !handlers_.empty(); }
  void Invoke() const;
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<const void*, std::function<void()>>> handlers_;
};

}  // namespace Velmo::Player
