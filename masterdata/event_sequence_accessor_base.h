// EventSequenceAccessorBase: the accessor of a numbered event table, one file
// per event and index ("event/<module>/encore/part/<index>"). Containers are
// created on first use per event and index and kept until the registry is
// cleared; a file that cannot be had reads as an empty table.
//
//   rows = accessor.All(eventId, index);
//   row  = accessor.Find(eventId, index, id);
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmo::MasterData {

template <class TContainer, class TKey, class TValue>
class EventSequenceAccessorBase {
 public:
  using ContainerType = TContainer;
  using KeyType = TKey;
  using ValueType = TValue;

  virtual ~EventSequenceAccessorBase() = default;

  std::vector<TValue> All(int32_t eventId, int32_t index) {
    std::shared_ptr<TContainer> container = Container(eventId, index);
    return container ? container->dataList() : std::vector<TValue>();
  }

  TValue Find(int32_t eventId, int32_t index, const TKey& id) {
    std::shared_ptr<TContainer> container = Container(eventId, index);
    if (container) {
      if (const TValue* row = container->Item(id)) return *row;
    }
    return TValue{};
  }

  std::shared_ptr<TContainer> Container(int32_t eventId, int32_t index) {
    auto& byIndex = _container[eventId];
    auto it = byIndex.find(index);
    if (it != byIndex.end()) return it->second;
    std::shared_ptr<TContainer> created = CreateContainer(eventId, index);
    if (created) byIndex.emplace(index, created);
    return created;
  }

  void Clear() { _container.clear(); }

 protected:
  virtual std::shared_ptr<TContainer> CreateContainer(int32_t eventId, int32_t index) = 0;

  std::unordered_map<int32_t, std::unordered_map<int32_t, std::shared_ptr<TContainer>>> _container;
};

}  // namespace Velmo::MasterData
