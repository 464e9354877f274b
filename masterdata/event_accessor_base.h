// EventAccessorBase: the accessor of an event table, one file per event under
// the event's module folder ("event/<module>/encore"). Each event's container
// is created on first use and kept until the registry is cleared; an event
// whose file cannot be had (unknown event id included) reads as empty.
//
//   rows = accessor.All(eventId);
//   row  = accessor.Find(eventId, id);
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmo::MasterData {

template <class TContainer, class TKey, class TValue>
class EventAccessorBase {
 public:
  using ContainerType = TContainer;
  using KeyType = TKey;
  using ValueType = TValue;

  virtual ~EventAccessorBase() = default;

  std::vector<TValue> All(int32_t eventId) {
    std::shared_ptr<TContainer> container = Container(eventId);
    return container ? container->dataList() : std::vector<TValue>();
  }

  TValue Find(int32_t eventId, const TKey& id) {
    std::shared_ptr<TContainer> container = Container(eventId);
    if (container) {
      if (const TValue* row = container->Item(id)) return *row;
    }
    return TValue{};
  }

  std::shared_ptr<TContainer> Container(int32_t eventId) {
    auto it = _container.find(eventId);
    if (it != _container.end()) return it->second;
    std::shared_ptr<TContainer> created = CreateContainer(eventId);
    if (created) _container.emplace(eventId, created);
    return created;
  }

  void Clear() { _container.clear(); }

 protected:
  virtual std::shared_ptr<TContainer> CreateContainer(int32_t eventId) = 0;

  std::unordered_map<int32_t, std::shared_ptr<TContainer>> _container;
};

}  // namespace Velmo::MasterData
