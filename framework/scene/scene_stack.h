// The history of a controller: (scene name, value) pairs, oldest first,
// never more than `capacity` of them (the oldest go first).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Game {

template <class V>
class SceneStack {
 public:
  explicit SceneStack(int capacity) : _capacity(capacity) {}

  void Push(const std::string& sceneName, V value) {
    _entries.emplace_back(sceneName, std::move(value));
    Trim();
  }
  // None (a value-initialised V) when empty.
  V Pop() {
    if (_entries.empty()) return V{};
    V value = std::move(_entries.back().second);
    _entries.pop_back();
    return value;
  }
  void Clear() { _entries.clear(); }
  bool Contains(const std::string& sceneName) const {
    for (const auto& e : _entries)
      if (e.first == sceneName) return true;
    return false;
  }
  // The first entry of that name takes the new value and every newer entry
  // goes; nothing happens when no entry has the name.
  void RemoveAtFromSceneNameToLast(const std::string& sceneName, V value) {
    for (size_t i = 0; i < _entries.size(); ++i) {
      if (_entries[i].first != sceneName) continue;
      _entries[i] = {sceneName, std::move(value)};
      _entries.resize(i + 1);
      return;
    }
  }
  V At(int index) const {
    if (index < 0 || index >= count()) return V{};
    return _entries[static_cast<size_t>(index)].second;
  }
  V Last() const { return _entries.empty() ? V{} : _entries.back().second; }
  void Foreach(const std::function<void(const V&)>& action) const {
    if (!action) return;
    for (const auto& e : _entries) action(e.second);
  }
  const std::string& NameAt(int index) const { return _entries[static_cast<size_t>(index)].first; }

  int count() const { return static_cast<int>(_entries.size()); }
  int capacity() const { return _capacity; }
  void set_capacity(int capacity) {
    _capacity = capacity;
    Trim();
  }

 private:
  void Trim() {
    const size_t keep = _capacity > 0 ? static_cast<size_t>(_capacity) : 0;
    if (_entries.size() > keep) _entries.erase(_entries.begin(), _entries.end() - static_cast<std::ptrdiff_t>(keep));
  }

  std::vector<std::pair<std::string, V>> _entries;
  int _capacity;
};

}  // namespace Velmo::Game
