// A list of callbacks called in the order they were added: what a request
// holds for each outcome, so that callers joining a running download add
// theirs to it instead of starting another transfer.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmo::Networking::Download {

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  CallbackList() = default;
  CallbackList(std::nullptr_t) {}  // NOLINT: no callback
  // Any callable: a single callback is a list of one.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, CallbackList> && std::is_constructible_v<Callback, F>)
      CallbackList(F&& callback) {  // NOLINT: implicit by design
    Add(Callback(std::forward<F>(callback)));
  }

  void Add(Callback callback) {
    if (callback) callbacks_.push_back(std::move(callback));
  }
  void Append(const CallbackList& other) {
    callbacks_.insert(callbacks_.end(), other.callbacks_.begin(), other.callbacks_.end());
  }
  void Clear() { callbacks_.clear(); }

  bool empty() const { return callbacks_.empty(); }
  explicit operator bool() const { return !empty(); }
  std::size_t size() const { return callbacks_.size(); }

  // Walks a copy, so a callback may change the list it is in.
  void operator()(Args... args) const {
    const std::vector<Callback> callbacks = callbacks_;
    for (const Callback& callback : callbacks) callback(args...);
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace Velmo::Networking::Download
