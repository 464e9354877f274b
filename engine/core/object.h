// Common base of scene objects and components: a name and a generational id.
// Handle<T> is the only way to keep a reference to either across frames.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

  // Objects and components come and go by the hundred with every page and
  // popup: their memory is kept on free lists per size for the next ones
  // instead of going back through the general heap each time.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);

 protected:
  // Called by the owner when the object is destroyed: the id stops resolving.
  void Kill();

 private:
  ObjectId id_;
  bool alive_ = true;
  std::string name_;
};

// Old id -> new id, filled while a template is copied so that references
// between the copied parts point at the copies. An open-addressed table in
// one block: a copied tree adds every id once and then only looks up, and a
// node per entry (or sorting a list) cost more than the copy itself.
class ReferenceMap {
 public:
  void Add(ObjectId from, ObjectId to) {
    if (!from) return;
    if ((count_ + 1) * 3 > slots_.size() * 2) Grow(slots_.empty() ? 64 : slots_.size() * 2);
    Insert(from, to);
  }
  ObjectId Map(ObjectId id) const {
    if (!id || slots_.empty()) return id;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
      const auto& slot = slots_[i];
      if (slot.first == id) return slot.second;
      if (!slot.first) return id;
    }
  }
  // Room for `n` entries without growing.
  void Reserve(size_t n) {
    size_t want = 64;
    while (want * 2 < n * 3) want *= 2;
    if (want > slots_.size()) Grow(want);
  }
  void Clear() {
    std::fill(slots_.begin(), slots_.end(), std::pair<ObjectId, ObjectId>{});
    count_ = 0;
  }

 private:
  static size_t Hash(ObjectId id) {
    const uint64_t h = ((uint64_t(id.index) << 32) | id.generation) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32));
  }
  void Insert(ObjectId from, ObjectId to) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = Hash(from) & mask;; i = (i + 1) & mask) {
      auto& slot = slots_[i];
      if (slot.first == from) {
        slot.second = to;
        return;
      }
      if (!slot.first) {
        slot = {from, to};
        ++count_;
        return;
      }
    }
  }
  void Grow(size_t size) {
    std::vector<std::pair<ObjectId, ObjectId>> old(size);
    old.swap(slots_);
    count_ = 0;
    for (const auto& slot : old)
      if (slot.first) Insert(slot.first, slot.second);
  }
  std::vector<std::pair<ObjectId, ObjectId>> slots_;  // size a power of two, at most two thirds full
  size_t count_ = 0;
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
