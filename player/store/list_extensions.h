// The merge by key that every response uses on the player's lists: each
// incoming entry, in order, replaces the first stored entry with the same
// key, or is appended when there is none. Nothing is removed and nothing is
// marked changed. The incoming keys are indexed once per merge, so merging
// m entries into n costs O(n + m), not O(n * m).
#pragma once

#include <algorithm>
#include <concepts>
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
  // Equivalent to the scan, with the incoming keys indexed instead of the
  // stored ones: an incoming key replaces its first stored match, several
  // entries of one key leave the last of them, and a key with no stored
  // match is appended once, where its first entry would have gone.
  using Key = std::decay_t<decltype(keyOf(incoming.front()))>;
  struct Slot {
    std::size_t last = 0;  // the incoming entry that wins
    bool placed = false;
  };
  std::unordered_map<Key, Slot> slots;
  slots.reserve(incoming.size());
  for (std::size_t i = 0; i < incoming.size(); ++i) slots[keyOf(incoming[i])].last = i;
  std::size_t unplaced = slots.size();
  for (std::size_t at = 0; at < stored.size() && unplaced > 0; ++at) {
    auto it = slots.find(keyOf(stored[at]));
    if (it == slots.end() || it->second.placed) continue;
    it->second.placed = true;
    --unplaced;
    place(at, incoming[it->second.last]);
  }
  if (unplaced == 0) return;
  stored.reserve(stored.size() + unplaced);
  for (auto& entry : incoming) {
    Slot& slot = slots.find(keyOf(entry))->second;
    if (slot.placed) continue;
    slot.placed = true;
    append(incoming[slot.last]);
  }
}

// The merge by "id", the key of every record of the player's state.
template <class T, class Incoming>
void Update(std::vector<T>& stored, Incoming&& incoming) {
  UpdateBy(stored, std::forward<Incoming>(incoming), [](const T& entry) { return entry.id; });
}

// Sorts a list ascending by one member (a master id), keeping the order of
// equal keys.
template <class T, class Key, class Owner>
requires std::derived_from<T, Owner>
void SortBy(std::vector<T>& list, Key Owner::*key) {
  std::stable_sort(list.begin(), list.end(), [key](const T& a, const T& b) { return a.*key < b.*key; });
}

}  // namespace Velmo::Player::ListExtensions
