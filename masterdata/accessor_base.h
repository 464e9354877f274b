// AccessorBase: the accessor of a one-file master table. It creates its
// container on first use through CreateContainer and keeps it until the
// registry is cleared. While the file cannot be had (package not ready, no
// such file, malformed text) the table reads as empty for that call and the
// next call tries again.
//
//   rows  = accessor.All();             // fresh copy, file order; {} while absent
//   row   = accessor.Find(id);          // the row, or the all-empty record (id 0)
//   found = accessor.TryGetValue(id, row);
//
// A table accessor derives from MasterAccessor (master_accessor.h), which
// implements CreateContainer from the accessor's FILE_PATH and FILE_NAME.
#pragma once

#include <memory>
#include <vector>

namespace Velmo::MasterData {

template <class TContainer, class TKey, class TValue>
class AccessorBase {
 public:
  using ContainerType = TContainer;
  using KeyType = TKey;
  using ValueType = TValue;

  virtual ~AccessorBase() = default;

  std::vector<TValue> All() {
    std::shared_ptr<TContainer> container = Container();
    return container ? container->dataList() : std::vector<TValue>();
  }

  TValue Find(const TKey& id) {
    std::shared_ptr<TContainer> container = Container();
    if (container) {
      if (const TValue* row = container->Item(id)) return *row;
    }
    return TValue{};
  }

  bool TryGetValue(const TKey& id, TValue& record) {
    std::shared_ptr<TContainer> container = Container();
    if (container) {
      if (const TValue* row = container->Item(id)) {
        record = *row;
        return true;
      }
    }
    record = TValue{};
    return false;
  }

  // The table's container, created on first use; nullptr while it cannot be had.
  std::shared_ptr<TContainer> Container() {
    if (!_container) _container = CreateContainer();
    return _container;
  }

  void Clear() { _container.reset(); }

 protected:
  virtual std::shared_ptr<TContainer> CreateContainer() = 0;

  std::shared_ptr<TContainer> _container;
};

}  // namespace Velmo::MasterData
