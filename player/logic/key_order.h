// Orders (key, value) entries by key for binary search, keeping the order of
// equal keys, so the first entry of a key stays the one a walk finds first.
// Tables are mostly in key order already, which costs one look.
#pragma once

#include <algorithm>
#include <vector>

namespace Velmo::Logic {

template <class Entry>
void StableSortByKey(std::vector<Entry>& entries) {
  auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  if (!std::is_sorted(entries.begin(), entries.end(), byKey)) std::stable_sort(entries.begin(), entries.end(), byKey);
}

}  // namespace Velmo::Logic
