// SequenceAccessorBase: the accessor of a numbered master table, one file per
// index ("chara/level/3"). Each index's container is created on first use and
// kept until the registry is cleared; an index whose file cannot be had reads
// as an empty table for that call.
//
//   rows = accessor.All(charaId);
//   row  = accessor.Find(charaId, id);   // the all-empty record when absent
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmo::MasterData {

template <class TContainer, class TKey, class TValue>
class SequenceAccessorBase {
 public:
  using ContainerType = TContainer;
  using KeyType = TKey;
  using ValueType = TValue;

  virtual ~SequenceAccessorBase() = default;

  std::vector<TValue> All(int32_t index) {
    std::shared_ptr<TContainer> container = Container(index);
    return container ? container->dataList() : std::vector<TValue>();
  }

  TValue Find(int32_t index, const TKey& id) {
    std::shared_ptr<TContainer> container = Container(index);
    if (container) {
      if (const TValue* row = container->Item(id)) return *row;
    }
    return TValue{};
  }

  std::shared_ptr<TContainer> Container(int32_t index) {
    auto it = _container.find(index);
    if (it != _container.end()) return it->second;
    std::shared_ptr<TContainer> created = CreateContainer(index);
    if (created) _container.emplace(index, created);
    return created;
  }

  void Clear() { _container.clear(); }

 protected:
  virtual std::shared_ptr<TContainer> CreateContainer(int32_t index) = 0;

  std::unordered_map<int32_t, std::shared_ptr<TContainer>> _container;
};

}  // namespace Velmo::MasterData
