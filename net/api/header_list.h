// The header set of a request: ordered as it was built, names matched
// exactly (the factory builds it with fixed spellings).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Networking::API {

class HeaderList {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Adds a new name; false, and nothing changes, when the name is present.
  bool TryAdd(std::string name, std::string value) {
    if (Find(name)) return false;
    entries_.emplace_back(std::move(name), std::move(value));
    return true;
  }
  // Replaces the value of a present name in place, or appends.
  void Set(std::string_view name, std::string value) {
    for (auto& [existing, existingValue] : entries_) {
      if (existing == name) {
        existingValue = std::move(value);
        return;
      }
    }
    entries_.emplace_back(std::string(name), std::move(value));
  }
  void Remove(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == name; });
  }
  const std::string* Find(std::string_view name) const {
    for (const auto& [existing, value] : entries_) {
      if (existing == name) return &value;
    }
    return nullptr;
  }
  std::string Value(std::string_view name) const {
    const std::string* v = Find(name);
    return v ? *v : std::string();
  }

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Velmo::Networking::API
