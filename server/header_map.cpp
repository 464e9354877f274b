/*
 * Folds ASCII case in one comparison, on which the map's look-up, counting, removal and
 * replacement rest.
 */
#include "server/header_map.h"

#include <algorithm>

namespace Velmo::Server {

bool HeaderNameEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    // Folded by hand so that the process locale has no say; bytes outside A to Z compare as they
    // are.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

void HeaderMap::Set(std::string_view name, std::string value) {
  // Removing first clears duplicates, and the new entry goes to the end, so a replaced header
  // loses its place in the order.
  Remove(name);
  entries_.emplace_back(std::string(name), std::move(value));
}

void HeaderMap::Remove(std::string_view name) {
  std::erase_if(entries_, [&](const Entry& e) { return HeaderNameEquals(e.first, name); });
}

std::optional<std::string> HeaderMap::Find(std::string_view name) const {
  for (const Entry& e : entries_) {
    if (HeaderNameEquals(e.first, name)) return e.second;
  }
  return std::nullopt;
}

std::size_t HeaderMap::Count(std::string_view name) const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return HeaderNameEquals(e.first, name); }));
}

}  // namespace Velmo::Server
