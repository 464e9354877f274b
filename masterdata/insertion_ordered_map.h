// A key -> value map that remembers insertion order: the records of a table
// container, iterated in file order and found by key in constant time. Filled
// once; entries are never removed one by one.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmo::DTO {

template <class TKey, class TValue>
class InsertionOrderedMap {
 public:
  struct Entry {
    const TKey& key;
    const TValue& value;
  };

  class Iterator {
   public:
    Iterator(const InsertionOrderedMap* map, size_t index) : _map(map), _index(index) {}
    Entry operator*() const { return {_map->_keys[_index], _map->_values[_index]}; }
    Iterator& operator++() {
      ++_index;
      return *this;
    }
    bool operator==(const Iterator& other) const { return _index == other._index; }
    bool operator!=(const Iterator& other) const { return _index != other._index; }

   private:
    const InsertionOrderedMap* _map;
    size_t _index;
  };

  // False, and nothing added, when the key is present.
  bool Add(TKey key, TValue value) {
    if (!_index.try_emplace(key, _values.size()).second) return false;
    _keys.push_back(std::move(key));
    _values.push_back(std::move(value));
    return true;
  }

  // Takes keys and values side by side, replacing the contents. Gives the
  // position of the first repeated key and leaves the map empty and both
  // lists untouched then, or gives `npos` when every key is new.
  static constexpr size_t npos = static_cast<size_t>(-1);
  size_t Assign(std::vector<TKey>&& keys, std::vector<TValue>&& values) {
    Clear();
    _index.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!_index.try_emplace(keys[i], i).second) {
        _index.clear();
        return i;
      }
    }
    _keys = std::move(keys);
    _values = std::move(values);
    return npos;
  }

  void Reserve(size_t count) {
    _keys.reserve(count);
    _values.reserve(count);
    _index.reserve(count);
  }

  void Clear() {
    _keys.clear();
    _values.clear();
    _index.clear();
  }

  const TValue* Find(const TKey& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_values[it->second];
  }
  bool Contains(const TKey& key) const { return _index.count(key) != 0; }
  size_t size() const { return _values.size(); }
  bool empty() const { return _values.empty(); }

  // Keys and values in insertion order, side by side.
  const std::vector<TKey>& Keys() const { return _keys; }
  const std::vector<TValue>& Values() const { return _values; }

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, _values.size()); }

 private:
  std::vector<TKey> _keys;
  std::vector<TValue> _values;
  std::unordered_map<TKey, size_t> _index;
};

}  // namespace Velmo::DTO
