// A duplicate-free list of listeners in order of addition; the base of the
// event-handler containers of the save files, the API client and downloads.
#pragma once

#include <algorithm>
#include <vector>

namespace Velmo::Util {

template <class T>
class ObjectContainer {
 public:
  ObjectContainer() = default;
  virtual ~ObjectContainer() = default;

  // The list itself; callers walk it to notify every listener.
  std::vector<T>& objects() { return _objectList; }
  const std::vector<T>& objects() const { return _objectList; }

  void Add(const T& obj) {
    if (std::find(_objectList.begin(), _objectList.end(), obj) == _objectList.end()) _objectList.push_back(obj);
  }
  void Remove(const T& obj) {
    auto it = std::find(_objectList.begin(), _objectList.end(), obj);
    if (it != _objectList.end()) _objectList.erase(it);
  }
  void clear() { _objectList.clear(); }

 protected:
  std::vector<T> _objectList;
};

}  // namespace Velmo::Util
