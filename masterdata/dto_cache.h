// DTOCache: the process-wide store of loaded table containers by file key.
// The master-data manager fills it on a table's first use; the registry
// reset empties it. Main thread only.
//
//   auto& cache = Velmo::Game::DTOCache::instance();
//   cache.AddContainer("card", container);        // the first one stays
//   auto cards = cache.Find<DTOCardContainer>("card");   // nullptr if absent or of another type
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/util/singleton.h"
#include "masterdata/dto_container.h"

namespace Velmo::Game {

class DTOCache : public Util::Singleton<DTOCache> {
 public:
  bool Exists(std::string_view key) const { return _containers.count(std::string(key)) != 0; }

  // Keeps the container unless the key is taken: the first one stays.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): false report, the container is moved in
  void AddContainer(std::string_view key, std::shared_ptr<DTO::IDTOContainer> container) {
    if (!container) return;
    _containers.try_emplace(std::string(key), std::move(container));
  }

  std::shared_ptr<DTO::IDTOContainer> Find(std::string_view key) const {
    auto it = _containers.find(std::string(key));
    return it == _containers.end() ? nullptr : it->second;
  }

  // Nothing also when the stored container is of another type.
  template <class TContainer>
  std::shared_ptr<TContainer> Find(std::string_view key) const {
    return std::dynamic_pointer_cast<TContainer>(Find(key));
  }

  void Remove(std::string_view key) { _containers.erase(std::string(key)); }
  void Clear() { _containers.clear(); }
  size_t Count() const { return _containers.size(); }

 private:
  friend class Util::Singleton<DTOCache>;
  DTOCache() = default;

  std::unordered_map<std::string, std::shared_ptr<DTO::IDTOContainer>> _containers;
};

}  // namespace Velmo::Game
