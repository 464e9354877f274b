// The merge by key that every response uses on the player's lists: each
// incoming entry, in order, replaces the first stored entry with the same
// key, or is appended when there is none. Nothing is removed and nothing is
// marked changed. Stored keys are indexed once per merge, so merging m
// entries into n costs O(n + m), not O(n * m).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmo::Player::ListExtensions {

// Below this many key comparisons a plain scan beats building the index.
inline constexpr std::size_t kScanLimit = 64;

template <class T, class Incoming, class KeyOf>
void UpdateBy(std::vector<T>& stored, Incoming&& incoming, KeyOf keyOf) {
  if (incoming.empty()) return;
  auto place = [&](std::size_t at, auto& entry) {
    if constexpr (std::is_rvalue_reference_v<Incoming&&>) {
      stored[at] = std::move(entry);
    } else {
      stored[at] = entry;
    }
  };
  auto append = [&](auto& entry) {
    if constexpr (std::is_rvalue_reference_v<Incoming&&>) {
      stored.push_back(std::move(entry));
    } else {
      stored.push_back(entry);
    }
  };
  if (stored.size() * incoming.size() <= kScanLimit) {
    for (auto& entry : incoming) {
      const auto key = keyOf(entry);
      std::size_t at = 0;
      while (at < stored.size() && keyOf(stored[at]) != key) ++at;
      if (at < stored.size()) {
        place(at, entry);
      } else {
        append(entry);
      }
    }
    return;
  }
  using Key = std::decay_t<decltype(keyOf(stored.front()))>;
  std::unordered_map<Key, std::size_t> first;
  first.reserve(stored.size() + incoming.size());
  for (std::size_t i = 0; i < stored.size(); ++i) first.emplace(keyOf(stored[i]), i);
  for (auto& entry : incoming) {
    auto [it, added] = first.emplace(keyOf(entry), stored.size());
    if (added) {
      append(entry);
    } else {
      place(it->second, entry);
    }
  }
}

// The merge by "id", the key of every record of the player's state.
template <class T, class Incoming>
void Update(std::vector<T>& stored, Incoming&& incoming) {
  UpdateBy(stored, std::forward<Incoming>(incoming), [](const T& entry) { return entry.id; });
}

}  // namespace Velmo::Player::ListExtensions
