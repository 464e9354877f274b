// Reading a master table where a page asks per frame or per list row: the
// rows in file order without the copy that `All()` makes, and a lazy
// first-match index over them.
//
//   for (const DTOItem& row : TableRows(MasterDataAccessor::item())) ...
//
//   // The first row of each type, found in constant time after one walk.
//   static FirstMatchIndex<ItemMasterAccessor, std::string> byType(
//       [](const DTOItem& row) { return std::optional<std::string>(row.type); });
//   const DTOItem* candy = byType.Find(MasterDataAccessor::item(), "Candy");
//
// An index is built on its first use and again whenever the accessor hands
// out another container (after a registry clear, or once a table that was
// missing arrives), so it never answers from rows that are gone. A row
// pointer it gives stays valid while the accessor keeps its container, that
// is until the next registry clear; callers copy the row before then.
// Main thread only, like all master data.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Velmo::MasterData {

// The rows of one container in file order, kept alive for the walk; empty
// while the table cannot be had.
template <class TContainer, class TValue>
class TableRowsView {
 public:
  explicit TableRowsView(std::shared_ptr<TContainer> container) : _container(std::move(container)) {}
  const TValue* begin() const { return _container ? Rows().data() : nullptr; }
  const TValue* end() const { return _container ? Rows().data() + Rows().size() : nullptr; }
  size_t size() const { return _container ? Rows().size() : 0; }
  bool empty() const { return size() == 0; }

 private:
  const std::vector<TValue>& Rows() const { return _container->datas().Values(); }
  std::shared_ptr<TContainer> _container;
};

template <class TAccessor>
auto TableRows(TAccessor& accessor) {
  return TableRowsView<typename TAccessor::ContainerType, typename TAccessor::ValueType>(accessor.Container());
}

// A numbered table's file of one index.
template <class TAccessor>
auto TableRows(TAccessor& accessor, int index) {
  return TableRowsView<typename TAccessor::ContainerType, typename TAccessor::ValueType>(accessor.Container(index));
}

// The row of a key without the copy that `Find` makes; nullptr when the
// table lacks it or cannot be had. Valid while the accessor keeps its
// container (until the next registry clear).
template <class TAccessor>
const typename TAccessor::ValueType* FindRow(TAccessor& accessor, const typename TAccessor::KeyType& key) {
  auto container = accessor.Container();
  return container ? container->Item(key) : nullptr;
}

template <class TAccessor, class TKey>
class FirstMatchIndex {
 public:
  using Row = typename TAccessor::ValueType;
  using Container = typename TAccessor::ContainerType;
  // The key a row is found by, or none for a row the index leaves out.
  using KeyOf = std::function<std::optional<TKey>(const Row&)>;

  explicit FirstMatchIndex(KeyOf keyOf) : _keyOf(std::move(keyOf)) {}

  // The first row in file order with that key; nullptr when none has it or
  // the table cannot be had.
  const Row* Find(TAccessor& accessor, const TKey& key) {
    std::shared_ptr<Container> container = accessor.Container();
    if (!container) return nullptr;
    if (_source.expired() || _source.lock() != container) Build(container);
    auto it = _first.find(key);
    return it == _first.end() ? nullptr : &container->datas().Values()[it->second];
  }

  // The row by value, or the all-empty record.
  Row FindOrDefault(TAccessor& accessor, const TKey& key) {
    const Row* row = Find(accessor, key);
    return row ? *row : Row{};
  }

 private:
  void Build(const std::shared_ptr<Container>& container) {
    _first.clear();
    const std::vector<Row>& rows = container->datas().Values();
    for (size_t i = 0; i < rows.size(); ++i)
      if (std::optional<TKey> key = _keyOf(rows[i])) _first.try_emplace(std::move(*key), i);
    _source = container;
  }

  KeyOf _keyOf;
  std::weak_ptr<Container> _source;
  std::unordered_map<TKey, size_t> _first;
};

}  // namespace Velmo::MasterData
