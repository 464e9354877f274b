// Request and response headers as an ordered list with case-insensitive
// look-up: HTTP header names carry no case, and the client matches them so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Server {

class HeaderMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  void Add(std::string name, std::string value) { entries_.emplace_back(std::move(name), std::move(value)); }
  // Replaces every header of that name by one entry.
  void Set(std::string_view name, std::string value);
  void Remove(std::string_view name);

  // The first value of that name; nullopt when there is none.
  std::optional<std::string> Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }
  std::string Value(std::string_view name) const { return Find(name).value_or(std::string()); }
  std::size_t Count(std::string_view name) const;

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

bool HeaderNameEquals(std::string_view a, std::string_view b);

}  // namespace Velmo::Server
