// Common base of scene objects and components: a name and a generational id.
// Handle<T> is the only way to keep a reference to either across frames.
#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object_registry.h"

namespace Velmo::Engine {

class Object {
 public:
  Object();
  Object(const Object& other);  // a copy gets its own id
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }
  // False from the moment Destroy was called; the memory itself goes at the
  // end of the frame.
  bool IsAlive() const { return alive_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 protected:
  // Called by the owner when the object is destroyed: the id stops resolving.
  void Kill();

 private:
  ObjectId id_;
  bool alive_ = true;
  std::string name_;
};

// Old id -> new id, filled while a template is copied so that references
// between the copied parts point at the copies.
class ReferenceMap {
 public:
  // A flat list sorted on first lookup: a copied tree adds every id once and
  // then only looks up, and a hash table's node per entry cost more than the
  // copy itself.
  void Add(ObjectId from, ObjectId to) {
    if (!entries_.empty() && !Less(entries_.back().first, from)) sorted_ = false;
    entries_.emplace_back(from, to);
  }
  ObjectId Map(ObjectId id) const {
    if (!sorted_) {
      std::sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return Less(a.first, b.first); });
      sorted_ = true;
    }
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const auto& e, ObjectId v) { return Less(e.first, v); });
    return it != entries_.end() && it->first == id ? it->second : id;
  }
  void Reserve(size_t n) { entries_.reserve(n); }

 private:
  static bool Less(ObjectId a, ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
  }
  mutable std::vector<std::pair<ObjectId, ObjectId>> entries_;
  mutable bool sorted_ = true;
};

// A weak reference. Reads as none once the object is destroyed, and never
// resolves to whatever later takes the same slot.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object && object->IsAlive() ? object->Id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : id_(other.id()) {}

  T* get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  ObjectId id() const { return id_; }
  void reset() { id_ = ObjectId{}; }
  void Remap(const ReferenceMap& map) { id_ = map.Map(id_); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

  // Only for ids known to name a T (the handle's own construction).
  static Handle FromId(ObjectId id) {
    Handle h;
    h.id_ = id;
    return h;
  }

 private:
  ObjectId id_;
};

}  // namespace Velmo::Engine
